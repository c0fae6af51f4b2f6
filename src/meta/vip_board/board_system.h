#pragma once

#include <memory>
#include <vector>

#include "core/data/data_storage.h"
#include "core/settings/board_system_dto.h"

namespace mm {

using BoardStorage = IDataStorage<BoardSystemDto>;

// The board in play. It shares its values with an entry of the board list, which must outlive it,
// so that a change to a reward row survives a switch of boards.
class BoardSystem {
 public:
  void SetData(BoardSystemDto& board) { _board = &board; }

  int BoardId() const { return _board->BoardId; }
  int LandOnCollectAmount() const { return _board->LandOnCollectAmount; }
  int PassMilestoneAmount() const { return _board->PassMilestoneAmount; }
  int CashSpotAmount() const { return _board->CashSpotAmount; }
  std::shared_ptr<mm::StoreItem> StoreItem() const { return _board->StoreItem; }
  std::vector<WeightedBoardReward>& Rewards() { return _board->Rewards; }
  const std::vector<BoardSpot>& BoardSpots() const { return _board->Spots; }
  const std::vector<WeightedDie>& Dice() const { return _board->Dice; }

  static BoardSystem DtoToBoard(BoardSystemDto& dto) {
    BoardSystem board;
    board.SetData(dto);
    return board;
  }
  static BoardSystemDto BoardToDto(const BoardSystem& board) { return *board._board; }

 private:
  BoardSystemDto* _board = nullptr;
};

}  // namespace mm
