#pragma once

#include <vector>

#include "core/settings/consts.h"
#include "platform/json.h"

namespace mm {

struct CardGiftDto {
  int giftId = 0;
  int userId = 0;
  int amount = 0;
  CARD_TYPE type = CARD_TYPE::REGULAR;

  void Fields(JsonFields& f) {
    f("gift_id", giftId);
    f("user_id", userId);
    f("amount", amount);
    f("card_type", type);
  }
};

// In a received gift `userId` is the sender. In a sendable one it is the friend who got it today
// (0 while unsent) and `amount` is what is still sendable.
struct CardGift : CardGiftDto {
  CardGift(CARD_TYPE cardType, int cards) : CardGiftDto{.amount = cards, .type = cardType} {}
  explicit CardGift(const CardGiftDto& dto) : CardGiftDto(dto) {}

  void SendToUser(int receiverId) {
    userId = receiverId;
    --amount;
  }
  void ResetGiftState(int cards) { *this = CardGift(type, cards); }

  static CardGift DtoToCardGift(const CardGiftDto& dto) { return CardGift(dto); }
  static CardGiftDto CardGiftToDto(const CardGift& gift) { return gift; }
  static std::vector<CardGift> DtoListToCardGiftList(const std::vector<CardGiftDto>& list) {
    return std::vector<CardGift>(list.begin(), list.end());
  }
  static std::vector<CardGiftDto> CardGiftListToDtoList(const std::vector<CardGift>& list) {
    return std::vector<CardGiftDto>(list.begin(), list.end());
  }
};

}  // namespace mm
