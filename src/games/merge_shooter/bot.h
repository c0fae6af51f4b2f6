#pragma once

#include "games/common/bot.h"

namespace mm::merge_shooter {

// Taps the column whose shot merges best, as far as it sees the board and the shooter: a merge
// with more tiles first, then a higher number, then the column with the most room. The novice
// only looks for an equal tile beside the landing place: it never shoots into a full column, is
// blind to cameras and fires a rocket where there is most room.
class MergeShooterBot : public Bot {
 public:
  explicit MergeShooterBot(BotSkill skill = BotSkill::Expert) : _skill(skill) {}

  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;

 private:
  BotSkill _skill;
};

}  // namespace mm::merge_shooter
