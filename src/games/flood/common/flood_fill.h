#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "hosting/features/cell.h"

namespace mm::flood {

// The order in which a walk tries the four cells beside one. Both flood games walk the same way
// on screen; a board whose rows count from the top passes its own steps.
using StepOrder = std::array<Cell, 4>;

// Right, left, up, down, on a board whose rows count from the bottom.
inline constexpr StepOrder kTurnSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// The flood of a colour turn from one cell. `joins` tells whether a cell may join (it holds an
// unlocked tile of the turn's colour that is not in the shape yet); `join` adds it, and may change
// what `joins` answers. The walk is depth first in `order`, each cell judged when the walk reaches
// it, so that shapes grow in the order the players have always seen. Returns how many cells
// joined.
int FloodFrom(Cell start, const std::function<bool(Cell)>& joins,
              const std::function<void(Cell)>& join, const StepOrder& order = kTurnSteps);

// What the search for the best colour to take needs of a board.
struct BorderingBoard {
  // Whether a tile stands on the cell that the walk may cross or count: locked tiles are neither.
  std::function<bool(Cell)> isOpen;
  std::function<bool(Cell)> inShape;
  std::function<int(Cell)> colorAt;
};

// The colour that most tiles bordering the shape have, counting each tile once; of equal counts,
// the one that the walk over the shape meets first. The walk starts from each shape cell in turn
// and crosses the shape depth first. Nothing when no unlocked tile of another colour borders it.
std::optional<int> BestBorderingColor(std::span<const Cell> shape, int shapeColor,
                                      const BorderingBoard& board,
                                      const StepOrder& order = kTurnSteps);

}  // namespace mm::flood
