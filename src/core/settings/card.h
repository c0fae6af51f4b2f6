#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace mm {

// A card tier as the settings and the preferences spell it.
struct CardDto {
  int type = 0;
  std::string name;
  int cost = 0;
  int amount = 0;
  int factor = 0;

  void Fields(JsonFields& f) {
    f("type", type);
    f("name", name);
    f("cost", cost);
    f("amount", amount);
    f("reward_factor", factor);
  }
};

// The player's record of one tier.
struct Card {
  int type = 0;  // A CARD_TYPE.
  std::string name;
  int cost = 0;    // Cash price of one play while no card of the tier is held.
  int amount = 0;  // Prepaid plays; not kept for REGULAR.
  int factor = 0;  // Multiplies what a won level pays.

  bool IsAffordable(int cash) const { return amount > 0 || cash >= cost; }

  static Card DtoToCard(const CardDto& dto);
  static CardDto CardToDto(const Card& card);
};

struct UserCardsDto {
  std::vector<CardDto> user_cards;

  void Fields(JsonFields& f) { f("user_cards", user_cards); }
};

// One tier's count, as reported to the backend and restored from it.
struct UserCardsAmountDto {
  int type = 0;
  int amount = 0;

  void Fields(JsonFields& f) {
    f("type", type);
    f("amount", amount);
  }
};

struct UserCards {
  std::vector<Card> userCards;

  static UserCards DtoToUserCards(const UserCardsDto& dto);
  static UserCardsDto UserCardsToDto(const UserCards& cards);
  static std::vector<UserCardsAmountDto> UserCardsToAmountDto(const std::vector<Card>& cards);
};

}  // namespace mm
