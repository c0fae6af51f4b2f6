#pragma once

#include <optional>

#include "games/matching/tile_match/rules/tile_board.h"
#include "platform/random.h"

namespace mm::tile_match {

// The loss that a blocked board starts the fail timer for, or nothing while a tile can be taken.
// With both glass and closed curtains in the way, four times in ten it is the glass.
std::optional<FailMode> BlockedFailMode(const TileBoard& board, Random& rng);

// Whether the level is lost when the fail timer fires, half a second after it started: the bar is
// still full, or the board is still blocked. A booster or an undo in between may have saved it.
bool FailStands(const TileBoard& board, FailMode pending);

}  // namespace mm::tile_match
