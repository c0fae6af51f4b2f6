#pragma once

#include <optional>

#include "games/connect_dots/rules/board.h"
#include "platform/random.h"

// The places that special tiles and boosters choose at random.
namespace mm::connect_dots {

inline constexpr int kFirecrackerBoosterTargets = 5;

// Up to `count` plainly coloured dots that do not stand on a `taken` cell.
Dots GetRandomTiles(const Board& board, Random& rng, int count, const Cells& taken);

// The dot that a new gift box replaces; null when every dot is taken or a firecracker.
Dot* PickGiftBoxPlace(const Board& board, Random& rng, Cells taken);

// An interior cell that is neither on nor beside one of the other charges.
std::optional<Cell> GetRandomTileForCharge(const Board& board, Random& rng, Cells interior,
                                           const Cells& otherCharges);

// The cells that the firecracker booster hits.
Cells PickFirecrackerTargets(const Board& board, Random& rng, bool camerasWanted);

// The cells of every dot of one colour on the board; none when there is no plain dot.
Cells PickColorToRemove(const Board& board, Random& rng);

}  // namespace mm::connect_dots
