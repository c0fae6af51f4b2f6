/*
 * Applies a move to the board, the goals and the undo list, and reports what came of it.
 * TryPlacingShape is the main path; undo and PlayOn change the board between moves. A win sets
 * level_finished_, which blocks further placements, whereas a loss is only reported, so that play
 * can continue after PlayOn.
 */
#include "games/block_placement/template/game_play.h"

#include <algorithm>

namespace mm::block_placement::Orvane {

void Goals::Count(const ClearedCells& cleared) {
  // Stops at 0: with 5 left and 8 cleared the goal is 0, not −3, since Done tests for exactly 0.
  regular = std::max(0, regular - cleared.plain);
  for (StarGoal& goal : stars) {
    goal.amount = std::max(0, goal.amount - cleared.starsByIndex[static_cast<size_t>(goal.index)]);
  }
}

// Without any goals this is true, so the first placement would win.
bool Goals::Done() const {
  return regular == 0 && std::ranges::all_of(stars, [](StarGoal g) { return g.amount == 0; });
}

// A refused drop returns before anything changes. After that the order matters: the lines are
// found first, because they decide which bombs are spared the tick, and the goals are counted from
// the clear before the win is tested.
PlacementResult GamePlay::TryPlacingShape(const Shape& shape, Cell origin, int slot) {
  PlacementResult result;
  if (level_finished_ || !FitsAt(board_, shape, origin)) return result;
  const std::vector<Cell> dropped = shape.CellsAt(origin);
  result.placed = true;
  result.lines = board_.LinesCompletedBy(dropped);
  for (const Cell cell : dropped)
    board_.PlaceBlock(cell);
  // Bombs in the lines being cleared go with them rather than tick.
  const bool bombExpired = board_.ChangeBombAmount(-1, board_.CellsOf(result.lines));
  CountDownCounterBombs();
  goals_.Count(board_.Clear(result.lines));
  totalLinesCompleted_ += result.lines.Count();
  if (result.lines.Any()) {
    // A step holds just the cells its piece filled and could not bring back cleared ones, so a
    // clear drops all earlier steps as well.
    resetUndos();
  } else {
    undoSteps_.push_back({.cells = dropped, .shape = shape, .slot = slot});
  }
  // The win is tested before the bomb: a drop that meets the last goal wins even if a bomb runs
  // out with it.
  if (goals_.Done()) {
    level_finished_ = true;
    result.won = true;
  } else if (bombExpired) {
    result.lost = FailMode::Bomb;
  }
  return result;
}

std::optional<FailMode> GamePlay::CheckAllShapesCanbePlaced(const std::vector<Shape>& offered,
                                                            bool allowRotation) const {
  if (level_finished_) return std::nullopt;
  // An empty list also ends as OutOfSpace.
  const bool anyFits = std::ranges::any_of(offered, [&](const Shape& shape) {
    return CheckShapeCanbePlaced(board_, shape, allowRotation);
  });
  if (anyFits) return std::nullopt;
  return FailMode::OutOfSpace;
}

void GamePlay::PlaceBlockIIncognito(Cell cell, bool has_star) {
  board_.PlaceBlock(cell);
  board_.At(cell).star_enabled = has_star;
  board_.At(cell).star_index = 0;
}

// Goals and line totals need no change, since recorded placements cleared nothing.
std::optional<UndoStep> GamePlay::undoLastPlacedBlock() {
  if (undoSteps_.empty()) return std::nullopt;
  UndoStep step = std::move(undoSteps_.back());
  undoSteps_.pop_back();
  for (const Cell cell : step.cells)
    board_.ClearBlock(cell);
  board_.ChangeBombAmount(+1);
  return step;
}

void GamePlay::resetUndos() { undoSteps_.clear(); }

std::optional<FailMode> GamePlay::PlayOn(FailMode failMode, int extraSpace,
                                         const std::vector<Shape>& offered, bool allowRotation,
                                         std::mt19937& random) {
  if (failMode == FailMode::Bomb) {
    board_.RestoreBombAmount();
  } else {
    ClearTilesRandomly(extraSpace, random);
  }
  return CheckAllShapesCanbePlaced(offered, allowRotation);
}

std::vector<Cell> GamePlay::GetRandomTiles(int tileAmount, std::mt19937& random) const {
  std::vector<Cell> plain;
  for (int column = 0; column < board_.Side(); ++column) {
    for (const Cell cell : board_.GetEntireColumn(column)) {
      if (board_.At(cell).isFilled && !board_.At(cell).star_enabled) plain.push_back(cell);
    }
  }
  // Asking for 8 with 5 plain cells gives 5, and a negative amount gives 0. This cap also lets the
  // loop below end, as it redraws until it has enough different indexes.
  const size_t wanted = std::min(plain.size(), static_cast<size_t>(std::max(0, tileAmount)));
  std::vector<size_t> drawn;
  // With no plain cells, size() − 1 would wrap round, so the bound is 0; nothing is drawn then.
  std::uniform_int_distribution<size_t> pick(0, plain.empty() ? 0 : plain.size() - 1);
  while (drawn.size() < wanted) {
    const size_t index = pick(random);
    if (std::ranges::find(drawn, index) == drawn.end()) drawn.push_back(index);
  }
  std::vector<Cell> tiles;
  for (const size_t index : drawn)
    tiles.push_back(plain[index]);
  return tiles;
}

void GamePlay::ClearTilesRandomly(int amount, std::mt19937& random) {
  for (const Cell cell : GetRandomTiles(amount, random))
    board_.ClearBlock(cell);
}

}  // namespace mm::block_placement::Orvane
