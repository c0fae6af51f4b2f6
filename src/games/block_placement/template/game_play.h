#pragma once

#include <optional>
#include <random>
#include <vector>

#include "games/block_placement/template/board.h"
#include "games/block_placement/template/progress_record.h"
#include "games/block_placement/template/shape.h"

namespace mm::block_placement::Orvane {

enum class FailMode { OutOfSpace, Bomb };

// A star goal: the star index the cells carry and how many are still to clear.
struct StarGoal {
  int index = 0;
  int amount = 0;
};

struct Goals {
  int regular = 0;
  std::vector<StarGoal> stars;

  void Count(const ClearedCells& cleared);
  bool Done() const;
};

struct PlacementResult {
  bool placed = false;
  CompletedLines lines;
  bool won = false;
  std::optional<FailMode> lost;
};

// A placement that cleared nothing, as undo takes it back: the cells it filled and the piece, with
// the slot that offered it.
struct UndoStep {
  std::vector<Cell> cells;
  Shape shape;
  int slot = 0;
};

// Why a game ended, as the rescue takes it.
enum class GameOverReason { GRID_FILLED = 0, TIME_OVER = 1, BOMB_BLAST = 2 };

// What the rescue's clear took: the rows and the columns of those indexes, and their filled cells
// that emptied, line by line; star cells keep their block and are not among them.
struct RescueClear {
  std::vector<int> lines;
  std::vector<std::vector<Cell>> clearedByLine;
};

// The rules of a level in play: placement, clearing toward the goals, bombs, undo and the end.
class GamePlay {
 public:
  GamePlay(Board board, Goals goals) : board_(std::move(board)), goals_(std::move(goals)) {}

  const Board& board() const { return board_; }
  const Goals& goals() const { return goals_; }
  bool level_finished() const { return level_finished_; }
  int totalLinesCompleted() const { return totalLinesCompleted_; }

  // Drops the piece of `slot` with its corner on `origin`. Refused when it does not fit or the
  // level is over.
  PlacementResult TryPlacingShape(const Shape& shape, Cell origin, int slot = 0);
  // The loss for lack of space: none of the offered pieces fits and the level is not finished.
  std::optional<FailMode> CheckAllShapesCanbePlaced(const std::vector<Shape>& offered,
                                                    bool allowRotation) const;

  // Up to `tileAmount` distinct filled cells without a star, column by column and drawn at random:
  // the firecrackers' targets.
  std::vector<Cell> GetRandomTiles(int tileAmount, std::mt19937& random) const;

  // Lays a block that counts for nothing, as the tutorial does when a later step begins.
  void PlaceBlockIIncognito(Cell cell, bool has_star);
  // Empties one cell for no goal and no line, as a firecracker does where it lands.
  void ClearBlock(Cell cell) { board_.ClearBlock(cell); }

  bool canUseUndo() const { return !undoSteps_.empty(); }
  // Empties the cells of the last placement that cleared nothing and counts every bomb back up by
  // one. Returns what to put back in its slot; none when there is nothing to undo.
  std::optional<UndoStep> undoLastPlacedBlock();
  void resetUndos();

  // Counter bombs, in counter_bombs.cpp. A random empty cell of a row with two empty cells or
  // more; `stillFilled` counts as occupied, as the cells of lines that are still clearing do.
  std::optional<Cell> GetRandomEmptyBlock(std::mt19937& random,
                                          const std::vector<Cell>& stillFilled = {}) const;
  // Fills such a cell with a counter bomb at `counter`; none when no row has room.
  std::optional<Cell> PlaceBombAtRandomPlace(int counter, std::mt19937& random,
                                             const std::vector<Cell>& stillFilled = {});
  // Every counter bomb, rows in order and cells in order within a row.
  std::vector<BombInfo> GetAllBombInfo() const;
  // Empties the cells of the counter bombs at 4 or less; returns them.
  std::vector<Cell> RemoveCriticalBombs();

  // The rescue's clear, in rescue.cpp: the `customAmount` lines nearest the middle, as rows and
  // as columns, for no goal; star cells keep their block.
  RescueClear ClearBoardLinesForRescue(int customAmount);
  std::vector<int> GetMiddleLinesFromGrid(int noOfLines) const;

  // Continues after a loss: bombs go back to their start, or `extraSpace` random plain cells
  // empty. The offered pieces are then checked again, so a board that still takes none loses.
  std::optional<FailMode> PlayOn(FailMode failMode, int extraSpace,
                                 const std::vector<Shape>& offered, bool allowRotation,
                                 std::mt19937& random);

 private:
  void ClearTilesRandomly(int amount, std::mt19937& random);
  void CountDownCounterBombs();

  Board board_;
  Goals goals_;
  bool level_finished_ = false;
  int totalLinesCompleted_ = 0;
  std::vector<UndoStep> undoSteps_;
};

}  // namespace mm::block_placement::Orvane
