#pragma once

#include <optional>
#include <vector>

#include "games/pipe_connect/rules/board.h"

namespace mm::pipe_connect {

// The pipes on a board, one per pair, and the rules of drawing them. A pipe starts at one of its
// pair's holes, and is complete when it ends on the other.
class Pipes {
 public:
  // What offering a cell did to the current pipe.
  enum class Step {
    None,
    Shortened,
    // Into a free cell, its other hole, or the last cell of another pipe.
    Grew,
    // Into the middle of another pipe, which lost everything from there on.
    CutAcross,
  };

  struct Release {
    int pair = 0;
    bool costsMove = false;
    bool lengthChanged = false;
  };

  explicit Pipes(const Board& board);

  const Cells& PipeOf(int pair) const { return tilesSelected[pair]; }
  // The pair whose pipe holds the cell.
  std::optional<int> checkIfContains(Cell cell) const;
  // The pair that a touch on the cell takes up: that of a hole or of a pipe.
  std::optional<int> PairAt(Cell cell) const;
  bool IsComplete(int pair) const;
  bool AreAllComplete() const;
  // The cells with neither a hole nor a pipe.
  Cells EmptySpots() const;
  bool checkForEmptySpots() const { return !EmptySpots().empty(); }
  // The pipe is complete and covers exactly the cells of its stored solution.
  bool checkIfConnectedOnPath(int pair) const;
  // The first pair that has a stored solution and does not lie on it.
  std::optional<int> findNextUnconnected() const;

  // The pair being drawn; none between touches.
  std::optional<int> Current() const { return currIndex; }
  // Takes up the pipe at a cell that has a `PairAt`. A hole starts its pair's pipe afresh.
  void Begin(Cell cell);
  // Offers a cell to the open end of the current pipe.
  Step movingTouchChecks(Cell cell);
  // Lets go of the current pipe, which there must be.
  Release End();

  // Lays the pair's pipe along its stored solution, through whatever is in the way, and leaves it
  // current. True when that cut across another pipe.
  bool helpConnect(int pair);

 private:
  const Board& _board;
  std::vector<Cells> tilesSelected;
  std::optional<int> currIndex;
  // The length of the current pipe when it was taken up.
  size_t startCount = 0;
  // The pair of the last counted change.
  std::optional<int> previousIndex;
};

}  // namespace mm::pipe_connect
