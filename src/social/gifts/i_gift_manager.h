#pragma once

#include "engine/core/object.h"
#include "social/gifts/gift_system.h"

namespace mm {

// Each day the player can give away one card of each type, to different friends, and earns cash
// for each. Received gifts wait until they are collected.
class IGiftManager : public Object {
 public:
  // The caller checks first that the friend and the card type are still available.
  virtual void SendGiftToUserId(int userId, CARD_TYPE cardType) = 0;
  virtual void CollectGift(int giftId) = 0;
  virtual bool IsGiftAvailableForUserId(int userId) const = 0;
  // Takes over the server's lists, and says whether they changed anything.
  virtual bool UpdateGiftsOnResponse(const GiftSystemDto& response) = 0;
};

}  // namespace mm
