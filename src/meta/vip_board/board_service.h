#pragma once

#include <span>

#include "meta/vip_board/i_board_service.h"

namespace mm {

class BoardService : public IBoardService {
 public:
  // A dash never ends on the first spots ahead.
  static constexpr int STARTING_SPOT_OFFSET = 2;

  explicit BoardService(std::vector<BoardSystemDto> boards)
      : _boardSystemDtoList(std::move(boards)) {}

  const std::vector<BoardSpot>& CurrentBoardSpots() const override { return _boardSystem->Spots; }
  bool RewardsMultiplier() const override;
  int BoardId() const override { return _boardSystem->BoardId; }
  int NextRollNumber() const override { return _nextRollNumber; }
  std::shared_ptr<mm::StoreItem> StoreItem() const override { return _boardSystem->StoreItem; }
  std::vector<std::shared_ptr<mm::StoreItem>> AllStoreItems() const override;
  int UseDash() override;
  int RollDice() override;
  void SwitchBoard(int boardId) override;
  const std::vector<BoardSpot>* GetBoardSpotsByBoardId(int boardId) const override;
  std::optional<BoardReward> GetRewardBySpotOrder(int spotOrder) const override;
  void SetNextRollNumber(int rollNumber) override { _nextRollNumber = rollNumber - 1; }
  void SetCurrentBoardSpotId(int spotId) override;

 private:
  struct SpotResult {
    int SpotOrder;
    BoardReward Reward;
  };

  void OnCreate() override;
  void SetBoardSystemData(int storedBoardId);
  void MakeLive(BoardSystemDto& board);
  BoardSystemDto* FindBoard(int boardId);

  int Move(bool isDash);
  std::vector<BoardSpot> GetNextSpots(int count) const;
  std::vector<float> AddWeightsBySpotsType(const std::vector<BoardSpot>& ahead) const;
  int CalculateSpotResultWithProbability(const std::vector<BoardSpot>& ahead, int startOffset);
  void SendBoardRollEvent(int originSpot, int steps, bool isDash);

  int GetBoardRewardMultiplier() const { return RewardsMultiplier() ? 2 : 1; }
  void AddRewardsWithPassAttribute(std::span<const BoardSpot> passed);
  void AddRewardBySpotResult(const BoardSpot& landing);
  void Pay(const BoardSpot& spot, const BoardReward& reward);
  void AddRewardToUser(const BoardReward& reward, int amount);
  void SendTransactionEvent(REWARD_TYPE type, int amount, SPOT_TYPES spotType);

  std::vector<BoardSystemDto> _boardSystemDtoList;
  // The live board: an entry of the list, which never changes size.
  BoardSystemDto* _boardSystem = nullptr;
  std::vector<SpotResult> _currentSpotResults;
  int _currentSpotId = 1;
  int _nextRollNumber = kNoRoll;
};

}  // namespace mm
