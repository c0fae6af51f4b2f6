#pragma once

#include "games/common/bot.h"

namespace mm::flood::scene_authored {

// Taps the palette button of the colour that takes in the most tiles at once, as a player who
// does not plan ahead; in the tutorial it follows the hand.
class SceneFloodBot : public Bot {
 public:
  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;
};

}  // namespace mm::flood::scene_authored
