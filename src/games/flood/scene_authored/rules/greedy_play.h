#pragma once

#include <functional>
#include <map>
#include <optional>

#include "games/flood/scene_authored/rules/turn_rules.h"

namespace mm {
class Random;
}

namespace mm::flood::scene_authored {

// The player's next colour, or nothing to stop.
using Strategy = std::function<std::optional<int>(const TurnRules&)>;

// The colour that takes in the most tiles now, as a player who does not plan ahead picks it; of
// equal ones, one at random (or the first on the palette without `random`).
std::optional<int> GreediestColor(const TurnRules& rules, Random* random);
// The colour that takes in the most tiles over this move and the best next one, as a player who
// looks one move ahead; a move that wins comes first.
std::optional<int> FarsightedColor(const TurnRules& rules, Random* random);
// The colour of the first tile, by rows from the top, that the shape does not have: what the
// tutorial's hand shows.
std::optional<int> HintedColor(const TurnRules& rules);

// How a stage went when played by one strategy within its moves.
struct PlayedStage {
  bool won = false;
  int moves = 0;
  bool bombExploded = false;
  // The move (from 1) on which each tile joined the shape; the start shape joins on move 0.
  std::map<Cell, int> joinedOnMove;
};

PlayedStage PlayStage(const DuzuvOzaz_LevelData& stage, const Strategy& strategy, int moveLimit);

}  // namespace mm::flood::scene_authored
