#pragma once

#include "games/common/bot.h"

namespace mm::column_drop {

// Taps where the hand points; otherwise drops the current block where, on a copy of the board as
// shown, it clears the most blocks. The novice looks no further than that drop; the expert also
// weighs the best drop of the next preview after it.
class ColumnDropBot : public Bot {
 public:
  explicit ColumnDropBot(BotSkill skill) : _skill(skill) {}

  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;

 private:
  BotSkill _skill;
};

}  // namespace mm::column_drop
