#pragma once

#include "games/common/bot.h"
#include "games/connect_dots/rules/board.h"
#include "games/connect_dots/rules/goals.h"

namespace mm::connect_dots {

// Plays the chain that is worth most right now, without planning ahead and without boosters. The
// novice plays the longest chain of what the goals ask for, blind to charges, blasts and combos,
// and closes a square only by chance.
class ConnectDotsBot : public Bot {
 public:
  explicit ConnectDotsBot(BotSkill skill = BotSkill::Expert) : _skill(skill) {}

  std::optional<Gesture> NextMove(GameRoot& game, Random& random) override;

 private:
  BotSkill _skill;
};

// The cells to drag through; a square ends on a cell that it has passed. Empty on a dead board.
Cells ChooseChain(const Board& board, const Goals& goals, const Cells& charges, Random& random,
                  BotSkill skill = BotSkill::Expert);

}  // namespace mm::connect_dots
