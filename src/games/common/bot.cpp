/*
 * Turns the closing button's spot, if the tutorial overlay gives one, into a one-point gesture.
 */
#include "games/common/bot.h"

#include "games/common/game_root.h"
#include "hosting/features/tutorial_overlay.h"

namespace mm {

std::optional<Gesture> CloseLesson(const GameRoot& game) {
  if (const std::optional<Vec2> close = game.Tutorial().CloseButtonSpot()) return Gesture{*close};
  return std::nullopt;
}

}  // namespace mm
