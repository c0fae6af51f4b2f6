/*
 * Holds the rules of the daily gifts: which types are left, who received them and what waits to be
 * collected. The current day is passed in by the caller and compared with `StartDate` to decide on
 * a reset.
 */
#include "social/gifts/gift_system.h"

#include <algorithm>

#include "social/list_changes.h"

namespace mm {

// Keep the order of the types, as callers index this list by type value minus one.
std::vector<CardGift> GiftSystem::InitSendAbleGifts() {
  return {{CARD_TYPE::REGULAR, GIFT_AMOUNT},
          {CARD_TYPE::SILVER, GIFT_AMOUNT},
          {CARD_TYPE::GOLD, GIFT_AMOUNT},
          {CARD_TYPE::DIAMOND, GIFT_AMOUNT}};
}

void GiftSystem::SetData(DateTime today) {
  StartDate = today;
  CurrentUserGifts.clear();
  SendAblesGifts = InitSendAbleGifts();
}

void GiftSystem::SendGift(int userId, CARD_TYPE cardType) {
  const auto gift = std::ranges::find(SendAblesGifts, cardType, &CardGift::type);
  // A type that is not in the list is ignored.
  if (gift != SendAblesGifts.end()) gift->SendToUser(userId);
}

bool GiftSystem::UpdateCurrentUserGifts(const std::vector<CardGiftDto>& received) {
  // With the same ids and length the local entries stay, even if other fields differ.
  if (!ListHasUpdatedData(received, CurrentUserGifts, &CardGiftDto::giftId)) return false;
  CurrentUserGifts = CardGift::DtoListToCardGiftList(received);
  return true;
}

bool GiftSystem::UpdateSendAbleGifts(const std::vector<CardGiftDto>& sentToday, DateTime today) {
  StartDate = today;
  // An empty answer keeps the sends recorded locally.
  if (sentToday.empty()) return false;
  SendAblesGifts = InitSendAbleGifts();
  // Replays the sends on a full set: one silver gift to friend 12 gives amounts 1, 0, 1, 1 with 12
  // on the silver entry.
  for (const CardGiftDto& gift : sentToday) {
    SendGift(gift.userId, gift.type);
  }
  return true;
}

void GiftSystem::ResetSendAbleGiftAmounts(DateTime today) {
  for (CardGift& gift : SendAblesGifts) {
    // Clears the receiver too, so each friend can get a gift again.
    gift.ResetGiftState(GIFT_AMOUNT);
  }
  StartDate = today;
}

void GiftSystem::UpdateSendAbleAmounts(DateTime today) {
  if (StartDate.Date() != today) ResetSendAbleGiftAmounts(today);
}

GiftSystem GiftSystem::DtoToGiftSystem(const std::optional<GiftSystemDto>& dto, DateTime today) {
  GiftSystem system;
  // Defaults come first, so whatever the stored form lacks is still filled.
  system.SetData(today);
  if (!dto) return system;
  system.StartDate = dto->StartDate;
  // The gift controls index the sendables by card type, so a list of another length is no use.
  if (dto->SendAblesGifts && dto->SendAblesGifts->size() == system.SendAblesGifts.size()) {
    system.SendAblesGifts = CardGift::DtoListToCardGiftList(*dto->SendAblesGifts);
  }
  if (dto->CurrentUserGifts) {
    system.CurrentUserGifts = CardGift::DtoListToCardGiftList(*dto->CurrentUserGifts);
  }
  return system;
}

GiftSystemDto GiftSystem::GiftSystemToDto(const GiftSystem& system) {
  return {.StartDate = system.StartDate,
          .SendAblesGifts = CardGift::CardGiftListToDtoList(system.SendAblesGifts),
          .CurrentUserGifts = CardGift::CardGiftListToDtoList(system.CurrentUserGifts)};
}

}  // namespace mm
