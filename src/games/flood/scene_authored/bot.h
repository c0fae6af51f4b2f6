#pragma once

#include "games/common/bot.h"

namespace mm::flood::scene_authored {

// Taps the palette button of the colour that takes in the most tiles over this move and the next,
// or, as a novice who does not plan ahead, over this move only; in the tutorial it follows the
// hand.
class SceneFloodBot : public Bot {
 public:
  explicit SceneFloodBot(bool looksAhead = true) : _looksAhead(looksAhead) {}

  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;

 private:
  bool _looksAhead;
};

}  // namespace mm::flood::scene_authored
