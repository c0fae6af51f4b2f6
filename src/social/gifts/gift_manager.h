/*
 * Declares the manager that owns the one `GiftSystem` in memory and its stored copy, and serves
 * both as the gift interface and as a target for switched data. Reads hand out the live lists, and
 * changes go through the overrides.
 */
#pragma once

#include "core/data/data_storage.h"
#include "core/data/data_switchable.h"
#include "social/gifts/i_gift_manager.h"

namespace mm {

class IWexaAnalytics;

using GiftSystemStorage = IDataStorage<GiftSystemDto>;

class GiftManager : public IGiftManager, public IDataSwitchable<const GiftSystemDto&> {
 public:
  explicit GiftManager(IWexaAnalytics& analytics) : _analytics(analytics) {}

  // A reference to the live list: a send or a server answer changes it under the caller.
  const std::vector<CardGift>& SendAblesGifts() const { return _giftSystem.SendAblesGifts; }
  const std::vector<CardGift>& CurrentUserGifts() const { return _giftSystem.CurrentUserGifts; }
  int GiftsAmountLeft() const;
  int GiftRewardCashBack() const { return _giftRewardCashBack; }

  bool IsGiftAvailableForUserId(int userId) const override;
  void SendGiftToUserId(int userId, CARD_TYPE cardType) override;
  void CollectGift(int giftId) override;

  bool UpdateGiftsOnResponse(const GiftSystemDto& response) override;
  void LoadNewDataForFeature(const GiftSystemDto& data) override;

 private:
  void OnCreate() override;
  void OnNextDayEnded();
  void Save() const;

  // Not owned, so it must outlive the manager.
  IWexaAnalytics& _analytics;
  GiftSystemStorage _storage{*this, "gift_system"};
  GiftSystem _giftSystem;
  // Stays 0 until `OnCreate` reads the settings.
  int _giftRewardCashBack = 0;
};

}  // namespace mm
