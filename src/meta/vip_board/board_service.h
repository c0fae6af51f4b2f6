/*
 * Keeps the state of play on the VIP board: the list of boards, the live one, the player's spot
 * and the outcome of the last move. Callers make a move with RollDice or UseDash and can then ask
 * GetRewardBySpotOrder what a spot paid. The paying half is implemented in
 * board_service_rewards.cpp.
 */
#pragma once

#include <span>

#include "core/data/i_board_service.h"
#include "meta/vip_board/board_system.h"

namespace mm {

struct BoardRollEvent;

// Spot ids count from 1 along the ring, while vectors of spots count from 0. Moves are stored as
// steps less one and returned as steps.
class BoardService : public IBoardService {
 public:
  // A dash never ends on the first spots ahead.
  static constexpr int STARTING_SPOT_OFFSET = 2;

  explicit BoardService(std::vector<BoardSystemDto> boards)
      : _boardSystemDtoList(std::move(boards)) {}

  const std::vector<BoardSpot>& CurrentBoardSpots() const override {
    return _boardSystem.BoardSpots();
  }
  bool RewardsMultiplier() const override;
  int BoardId() const override { return _boardSystem.BoardId(); }
  int NextRollNumber() const override { return _nextRollNumber; }
  std::shared_ptr<mm::StoreItem> StoreItem() const override { return _boardSystem.StoreItem(); }
  std::vector<std::shared_ptr<mm::StoreItem>> AllStoreItems() const override;
  int UseDash() override;
  int RollDice() override;
  void SwitchBoard(int boardId) override;
  const std::vector<BoardSpot>* GetBoardSpotsByBoardId(int boardId) const override;
  std::optional<BoardReward> GetRewardBySpotOrder(int spotOrder) const override;
  // Stored less one, like _lastDiceRoll: after SetNextRollNumber(4), NextRollNumber gives 3 and
  // the next move takes 4 steps.
  void SetNextRollNumber(int rollNumber) override { _nextRollNumber = rollNumber - 1; }
  void SetCurrentBoardSpotId(int spotId) override;

 private:
  // One payment of the current move. Reward holds the amount before the multiplier.
  struct SpotResult {
    int SpotOrder;
    BoardReward Reward;
  };

  void OnCreate() override;
  void SetBoardSystemData(int storedBoardId);
  void MakeLive(BoardSystemDto& board);
  BoardSystemDto* FindBoard(int boardId);

  std::vector<BoardSpot> GetNextSpots(int count) const;
  std::vector<float> AddWeightsBySpotsType(const std::vector<BoardSpot>& ahead) const;
  // Chooses the move among that many spots ahead, and gives those spots.
  std::vector<BoardSpot> CalculateSpotResultWithProbability(int lookAhead, int startOffset);
  void UpdateUserDataOnRollDice(const std::vector<BoardSpot>& ahead);
  void UpdateUserDataOnDash(const std::vector<BoardSpot>& ahead);
  void UpdateUserBoardSpot(const std::vector<BoardSpot>& ahead);
  void SendBoardRollEvent(BoardRollEvent event);

  int GetBoardRewardMultiplier() const;
  void AddRewardsWithPassAttribute(std::span<const BoardSpot> passed);
  void AddRewardBySpotResult(const BoardSpot& landing);
  void AddRandomWeightedReward(const BoardSpot& landing,
                               const std::vector<WeightedBoardReward*>& rows);
  void Pay(const BoardSpot& spot, const BoardReward& reward);
  void AddRewardToUser(const BoardReward& reward, int amount);
  void SendTransactionEvent(REWARD_TYPE type, int amount, SPOT_TYPES spotType);

  // Never changes size, because the live board points into it.
  std::vector<BoardSystemDto> _boardSystemDtoList;
  BoardStorage _boardSystemStorage{*this, "current_board_system"};
  BoardSystem _boardSystem;
  // In order of payment, passed spots before the landing. A spot that pays twice has two entries,
  // and lookups find the first.
  std::vector<SpotResult> _currentSpotResults;
  // The steps of the last move less one; with 0 the player stays put.
  int _lastDiceRoll = 0;
  // The order of a spot on the live ring, from 1; code that indexes the ring with it must subtract
  // 1.
  int _currentSpotId = 1;
  int _nextRollNumber = kNoRoll;
};

}  // namespace mm
