#pragma once

#include "engine/core/object.h"
#include "social/gifts/gift_system.h"

namespace mm {

class IWexaAnalytics;

// Each day the player can give away one card of each type, to different friends, and earns cash
// for each. Received gifts wait until they are collected.
class GiftManager : public Object {
 public:
  explicit GiftManager(IWexaAnalytics& analytics) : _analytics(analytics) {}

  const std::vector<CardGift>& SendAblesGifts() const { return _giftSystem.SendAblesGifts; }
  const std::vector<CardGift>& CurrentUserGifts() const { return _giftSystem.CurrentUserGifts; }
  int GiftsAmountLeft() const;
  int GiftRewardCashBack() const { return _giftRewardCashBack; }

  bool IsGiftAvailableForUserId(int userId) const;
  // The caller checks first that the friend and the card type are still available.
  void SendGiftToUserId(int userId, CARD_TYPE cardType);
  void CollectGift(int giftId);

  bool UpdateGiftsOnResponse(const GiftSystemDto& response);
  // Takes over the gifts of a restored account.
  void LoadNewDataForFeature(const GiftSystemDto& data);

 private:
  void OnCreate() override;
  void OnNextDayEnded();
  void Save() const;

  IWexaAnalytics& _analytics;
  GiftSystem _giftSystem;
  int _giftRewardCashBack = 0;
};

}  // namespace mm
