#pragma once

#include <optional>

#include "core/settings/board_system_dto.h"
#include "engine/core/object.h"

namespace mm {

// The rules of the VIP dice board. A move is made and paid at once; the scene then acts it out.
class IBoardService : public Object {
 public:
  static constexpr int kNoRoll = -1;

  Event<int> HandleVipCardsAdded;

  virtual const std::vector<BoardSpot>& CurrentBoardSpots() const = 0;
  // Whether this VIP week's rewards are doubled.
  virtual bool RewardsMultiplier() const = 0;
  virtual int BoardId() const = 0;
  // The forced face of the next move less one, or kNoRoll.
  virtual int NextRollNumber() const = 0;
  // A board's dice offer is null when it has none.
  virtual std::shared_ptr<mm::StoreItem> StoreItem() const = 0;
  virtual std::vector<std::shared_ptr<mm::StoreItem>> AllStoreItems() const = 0;

  // The free move that a dash spot grants; gives its steps.
  virtual int UseDash() = 0;
  // Gives the face, or kNoRoll when the player has no dice. A 1 pays without moving.
  virtual int RollDice() = 0;
  virtual void SwitchBoard(int boardId) = 0;
  // Null for an unknown board.
  virtual const std::vector<BoardSpot>* GetBoardSpotsByBoardId(int boardId) const = 0;
  // What that spot paid in the last move, before the multiplier.
  virtual std::optional<BoardReward> GetRewardBySpotOrder(int spotOrder) const = 0;
  virtual void SetNextRollNumber(int rollNumber) = 0;
  virtual void SetCurrentBoardSpotId(int spotId) = 0;

  bool HasBoard(int boardId) const { return GetBoardSpotsByBoardId(boardId) != nullptr; }
};

}  // namespace mm
