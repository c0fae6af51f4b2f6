/*
 * Connects the gift state to storage, cash, cards, analytics and the action queue. Sending and
 * collecting take effect locally at once, are queued as social actions and then saved. Server
 * answers and the change of day go through the same state and are saved as well. `OnCreate` has to
 * come first, as it loads that state and the cash reward.
 */
#include "social/gifts/gift_manager.h"

#include <algorithm>

#include "cards/tiers/card_manager.h"
#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/settings/settings_manager.h"
#include "core/settings/social_settings.h"
#include "platform/clock.h"
#include "platform/lists.h"
#include "social/queue/action_queue_manager.h"
#include "social/queue/social_messages.h"

namespace mm {

void GiftManager::OnCreate() {
  _giftSystem = GiftSystem::DtoToGiftSystem(_storage.Load(), Clock().Today());
  _giftRewardCashBack = Get<SettingsManager>().GetSocialSettings().giftRewardCashBack;
  // The stored amounts may belong to an earlier day, so they are renewed before anyone reads them.
  _giftSystem.UpdateSendAbleAmounts(Clock().Today());
  Get<DataManager>().HandleNextDayTimerEnded.Subscribe(*this, &GiftManager::OnNextDayEnded);
}

// Counts card types and not cards: amounts of 1, 0, 1 and 1 give 3.
int GiftManager::GiftsAmountLeft() const {
  return static_cast<int>(std::ranges::count_if(
      SendAblesGifts(), [](const CardGift& gift) { return gift.amount > 0; }));
}

bool GiftManager::IsGiftAvailableForUserId(int userId) const {
  // A sent entry holds its receiver's id until the daily reset, which limits a friend to one gift
  // a day.
  return GiftsAmountLeft() > 0 && !Has(SendAblesGifts(), userId, &CardGift::userId);
}

void GiftManager::SendGiftToUserId(int userId, CARD_TYPE cardType) {
  _giftSystem.SendGift(userId, cardType);
  Get<DataManager>().addCash(_giftRewardCashBack);
  Get<ActionQueueManager>().AddToQueue(
      SOCIAL_ACTION_TYPE::SEND_GIFT,
      GiftRequest{.userId = userId, .giftSource = static_cast<int>(cardType)});
  Save();
  _analytics.AddTransactionEvent(TRANSACTION_TYPE::FRIENDZONE, CURRENCY_TYPE::CASH,
                                 _giftRewardCashBack, SOURCE_TYPE::USER_ID, userId, true);
}

void GiftManager::CollectGift(int giftId) {
  std::vector<CardGift>& received = _giftSystem.CurrentUserGifts;
  const auto found = std::ranges::find(received, giftId, &CardGift::giftId);
  // An id that is unknown or already collected gives no card and queues nothing.
  if (found == received.end()) return;
  // Copied because the erase invalidates `found`, while the fields are needed below.
  const CardGift gift = *found;
  received.erase(found);
  Get<DataManager>().addCard(gift.type, 1);
  Get<ActionQueueManager>().AddToQueue(
      SOCIAL_ACTION_TYPE::COLLECT_GIFT,
      GiftRequest{
          .userId = gift.userId, .giftId = giftId, .giftSource = static_cast<int>(gift.type)});
  Save();
  Get<CardManager>().SendCardTransactionEvent(TRANSACTION_TYPE::FRIENDZONE,
                                              SOURCE_TYPE::SOCIAL_GIFT_ID, giftId, gift.amount);
}

bool GiftManager::UpdateGiftsOnResponse(const GiftSystemDto& response) {
  const bool receivedChanged =
      response.CurrentUserGifts && _giftSystem.UpdateCurrentUserGifts(*response.CurrentUserGifts);
  // Evaluated on its own line, so this list is taken over even if the first one has changed. An
  // absent list leaves the local one alone.
  const bool sentChanged =
      response.SendAblesGifts &&
      _giftSystem.UpdateSendAbleGifts(*response.SendAblesGifts, Clock().Today());
  Save();
  return receivedChanged || sentChanged;
}

void GiftManager::LoadNewDataForFeature(const GiftSystemDto& data) {
  // Starts from a clean state, so a list missing in `data` does not keep the entries held before.
  _giftSystem.SetData(Clock().Today());
  UpdateGiftsOnResponse(data);
}

void GiftManager::OnNextDayEnded() {
  // Reset before the update is announced, so listeners read the new day's amounts.
  _giftSystem.ResetSendAbleGiftAmounts(Clock().Today());
  Get<DataManager>().InvokeFriendZoneUpdate(OnlySection(kFriendsSection));
  Save();
}

void GiftManager::Save() const { _storage.Save(GiftSystem::GiftSystemToDto(_giftSystem)); }

}  // namespace mm
