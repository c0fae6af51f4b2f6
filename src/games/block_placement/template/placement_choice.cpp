/*
 * Plays a level by taking, turn after turn, the best-scoring place among the offered pieces.
 * `ChoosePlacement` tries each piece at each origin and has `Score` rate those that fit and are
 * allowed; `GreedyGameWins` places the winner and refills only the slot it came from. Pieces are
 * tried as offered, without turning them.
 */
#include "games/block_placement/template/placement_choice.h"

#include <algorithm>
#include <random>

#include "games/block_placement/template/shape_supply.h"

namespace mm::block_placement::Orvane {
namespace {

constexpr int kGoalWeight = 100;
constexpr int kLineWeight = 40;
constexpr int kJitterRoom = 4;
constexpr int kMostPlacements = 400;
constexpr int kSlots = 3;

bool Holds(const std::vector<Cell>& cells, Cell cell) {
  return std::ranges::find(cells, cell) != cells.end();
}

// Sides of the piece's cells that touch a block or the edge: a snug place leaves no holes.
int Snugness(const Board& board, const std::vector<Cell>& cells) {
  int touching = 0;
  for (const Cell cell : cells) {
    for (const Cell step : kSideSteps) {
      const Cell next = cell + step;
      // The board's edge counts like a block, so a single tile scores 2 in the corner of an empty
      // board and 0 in its middle.
      if (!board.Contains(next) || (board.At(next).isFilled && !Holds(cells, next))) ++touching;
    }
  }
  return touching;
}

bool IsWanted(const Goals& goals, const Block& block) {
  // A block without a star counts only while plain cells are still to be cleared.
  if (!block.star_enabled) return goals.regular > 0;
  return std::ranges::any_of(goals.stars, [&](const StarGoal& goal) {
    return goal.index == block.star_index && goal.amount > 0;
  });
}

int Score(const GamePlay& rules, const std::vector<Cell>& cells, bool weighFit) {
  const Board& board = rules.board();
  const CompletedLines lines = board.LinesCompletedBy(cells);
  int goals = 0;
  for (const Cell cell : board.CellsOf(lines)) {
    goals += Holds(cells, cell) ? (rules.goals().regular > 0 ? 1 : 0)
                                : (IsWanted(rules.goals(), board.At(cell)) ? 1 : 0);
  }
  // Three goal blocks, one line and seven touching sides give 300 + 40 + 7 = 347.
  return goals * kGoalWeight + lines.Count() * kLineWeight +
         (weighFit ? Snugness(board, cells) : 0);
}

}  // namespace

std::optional<PlacementChoice> ChoosePlacement(
    const GamePlay& rules, const std::vector<std::optional<Shape>>& offered,
    const std::function<bool(int slot, const std::vector<Cell>& cells)>& allowed,
    const std::function<int()>& jitter, bool weighFit) {
  std::optional<PlacementChoice> best;
  const Board& board = rules.board();
  for (int slot = 0; slot < static_cast<int>(offered.size()); ++slot) {
    if (!offered[static_cast<size_t>(slot)]) continue;
    const Shape& shape = *offered[static_cast<size_t>(slot)];
    for (int row = 0; row < board.Side(); ++row) {
      for (int column = 0; column < board.Side(); ++column) {
        const Cell origin{column, row};
        if (!FitsAt(board, shape, origin) || !allowed(slot, shape.CellsAt(origin))) continue;
        // Scaling leaves room for jitter of 0 to 3 without upsetting the order: 347 becomes 1388
        // to 1391, still below the 1392 that 348 starts from. A `jitter` that returns more than 3
        // would break this.
        const int score = Score(rules, shape.CellsAt(origin), weighFit) * kJitterRoom + jitter();
        // On an equal score the earlier find stays: the lower slot, then the upper row, then the
        // left column.
        if (!best || score > best->score) best = PlacementChoice{slot, origin, score};
      }
    }
  }
  return best;
}

bool GreedyGameWins(const BlockLevel& level, int number, unsigned seed, bool weighFit) {
  GamePlay rules(level.OpeningBoard(), level.OpeningGoals());
  // The first generator depends on the level number alone, so another `seed` changes only the
  // second one and the jitter.
  BlockShapesController supply(number, false, std::mt19937(static_cast<unsigned>(number)),
                               std::mt19937(seed));
  std::mt19937 jitter(seed);
  std::vector<std::optional<Shape>> offered;
  for (int slot = 0; slot < kSlots; ++slot)
    offered.emplace_back(supply.GetBlockShape(rules.board(), false).shape);
  // The cap ends a game that is neither won nor lost; it then counts as not won.
  for (int placement = 0; placement < kMostPlacements; ++placement) {
    const auto choice = ChoosePlacement(
        rules, offered, [](int, const std::vector<Cell>&) { return true; },
        [&] { return static_cast<int>(jitter() % kJitterRoom); }, weighFit);
    if (!choice) return false;
    const PlacementResult result =
        rules.TryPlacingShape(*offered[static_cast<size_t>(choice->slot)], choice->origin);
    if (result.won) return true;
    if (result.lost) return false;
    // The refill comes after the placement, so the supply is given the board as it now stands.
    offered[static_cast<size_t>(choice->slot)] = supply.GetBlockShape(rules.board(), false).shape;
  }
  return false;
}

}  // namespace mm::block_placement::Orvane
