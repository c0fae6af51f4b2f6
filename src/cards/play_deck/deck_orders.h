#pragma once

#include "kit/sort_orders.h"

// Where the deck's moments that cover the whole home are drawn.
namespace mm::DeckOrder {

inline constexpr int kOnboardingDimmer = kit::Order::Home + 500;
inline constexpr int kOnboardingDeck = kit::Order::Home + 501;
inline constexpr int kOnboardingMessage = kit::Order::Home + 502;
inline constexpr int kNewGame = kit::Order::Home + 600;
inline constexpr int kNewGameCard = kit::Order::Home + 601;
inline constexpr int kLevelUp = kit::Order::Home + 700;
inline constexpr int kFlippingCard = kit::Order::Home + 800;

}  // namespace mm::DeckOrder
