#pragma once

#include "games/common/bot.h"

namespace mm::block_placement {

// Drags the offered piece to the place that it likes best as it sees the board: the most goal
// blocks cleared, then the most lines, then the snuggest fit. During the tutorial it drags the
// piece that the hand shows onto the marked cells. The novice sees only what clears at once and
// drops anywhere else, leaving holes as a new player does.
class BlockPlacementBot : public Bot {
 public:
  explicit BlockPlacementBot(BotSkill skill = BotSkill::Expert) : _skill(skill) {}

  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;

 private:
  BotSkill _skill;
};

}  // namespace mm::block_placement
