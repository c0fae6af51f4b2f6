#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace mm {

// A card as it lies on the deck.
inline constexpr Vec2 kCardSize{250, 330};
inline constexpr const char* kDefaultCardBack = "deck_1";

inline std::string CardFaceSprite(int tier) {
  return "GamesCards/empty_card_" + std::to_string(tier);
}
inline std::string GameIconSprite(int gameId) {
  return "GamesCards/icon_" + std::to_string(gameId);
}
// The game's name on a gold plate, and the glow behind it.
inline std::string GameTitleSprite(int gameId) {
  return "battle_game_title_" + std::to_string(gameId);
}

}  // namespace mm
