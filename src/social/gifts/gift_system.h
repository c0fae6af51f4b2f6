#pragma once

#include <optional>
#include <vector>

#include "social/gifts/card_gift.h"

namespace mm {

// The stored form, and the gifts' share of a server answer, where `SendAblesGifts` lists what was
// sent today and either list may be absent.
struct GiftSystemDto {
  DateTime StartDate;
  std::optional<std::vector<CardGiftDto>> SendAblesGifts;
  std::optional<std::vector<CardGiftDto>> CurrentUserGifts;

  void Fields(JsonFields& f) {
    f("StartDate", StartDate);
    f("SendAblesGifts", SendAblesGifts);
    f("CurrentUserGifts", CurrentUserGifts);
  }
};

struct GiftSystem {
  // Cards of each type that can be sent in a day.
  static constexpr int GIFT_AMOUNT = 1;

  // The day that `SendAblesGifts` belongs to.
  DateTime StartDate;
  // One for each card type, in the order of the types.
  std::vector<CardGift> SendAblesGifts;
  // Received and not collected yet.
  std::vector<CardGift> CurrentUserGifts;

  static std::vector<CardGift> InitSendAbleGifts();
  void SetData(DateTime today);
  void SendGift(int userId, CARD_TYPE cardType);
  bool UpdateCurrentUserGifts(const std::vector<CardGiftDto>& received);
  bool UpdateSendAbleGifts(const std::vector<CardGiftDto>& sentToday, DateTime today);
  void ResetSendAbleGiftAmounts(DateTime today);
  void UpdateSendAbleAmounts(DateTime today);

  static GiftSystem DtoToGiftSystem(const std::optional<GiftSystemDto>& dto, DateTime today);
  static GiftSystemDto GiftSystemToDto(const GiftSystem& system);
};

}  // namespace mm
