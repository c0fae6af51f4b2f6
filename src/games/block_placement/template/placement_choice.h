#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "games/block_placement/template/game_play.h"
#include "games/block_placement/template/level_layout.h"

namespace mm::block_placement::Orvane {

// A place for one of the offered pieces.
struct PlacementChoice {
  int slot = 0;
  Cell origin;
  int score = 0;
};

// The place that a player who looks one piece ahead likes best: the most goal blocks cleared, then
// the most lines, then the snuggest fit. A player who does not `weighFit` sees only what clears
// now and drops anywhere else. `allowed` may refuse places, as the tutorial does; `jitter` breaks
// ties.
std::optional<PlacementChoice> ChoosePlacement(
    const GamePlay& rules, const std::vector<std::optional<Shape>>& offered,
    const std::function<bool(int slot, const std::vector<Cell>& cells)>& allowed,
    const std::function<int()>& jitter, bool weighFit = true);

// Whether that player wins a level, with the queue of pieces that `seed` shuffles; `weighFit` as
// for `ChoosePlacement`.
bool GreedyGameWins(const BlockLevel& level, int number, unsigned seed, bool weighFit = true);

}  // namespace mm::block_placement::Orvane
