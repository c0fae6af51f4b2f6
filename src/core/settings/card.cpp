/*
 * Copies cards between their stored form and the player's record, singly or as whole lists in the
 * same order.
 */
#include "core/settings/card.h"

namespace mm {

Card Card::DtoToCard(const CardDto& dto) {
  // Filled by position: cost, amount and factor are all ints, so swapping two would still compile.
  return {dto.type, dto.name, dto.cost, dto.amount, dto.factor};
}

CardDto Card::CardToDto(const Card& card) {
  return {card.type, card.name, card.cost, card.amount, card.factor};
}

UserCards UserCards::DtoToUserCards(const UserCardsDto& dto) {
  UserCards cards;
  for (const CardDto& row : dto.user_cards)
    cards.userCards.push_back(Card::DtoToCard(row));
  return cards;
}

UserCardsDto UserCards::UserCardsToDto(const UserCards& cards) {
  UserCardsDto dto;
  for (const Card& card : cards.userCards)
    dto.user_cards.push_back(Card::CardToDto(card));
  return dto;
}

// Keeps an entry for each card, even at amount zero.
std::vector<UserCardsAmountDto> UserCards::UserCardsToAmountDto(const std::vector<Card>& cards) {
  std::vector<UserCardsAmountDto> amounts;
  for (const Card& card : cards)
    amounts.push_back({card.type, card.amount});
  return amounts;
}

}  // namespace mm
