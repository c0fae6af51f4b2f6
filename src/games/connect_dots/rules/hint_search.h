#pragma once

#include "games/connect_dots/rules/board.h"
#include "games/connect_dots/rules/goals.h"

namespace mm::connect_dots {

// The first 2 x 2 block of one colour, from its top right cell; empty when there is none.
Cells find_square_move(const Board& board);

// Looks for a move to suggest, preferring the colours of the goals.
class HintSearch {
 public:
  HintSearch(const Board& board, const Goals& goals) : _board(board), _goals(goals) {}

  // The first square in a goal colour, or else the last square; empty when there is none.
  Dots CheckForAvailableSquare();
  Dots CheckForLongestPath();

 private:
  Dots SameColorNeighbors(const Dot& dot) const;
  bool DFS(Dot& dot);
  bool LineDFS(Dot& dot);
  bool Prioritize(const Dot& dot, bool checkingForLine) const;
  bool CheckForGoalTile(const Dot& dot) const;

  const Board& _board;
  const Goals& _goals;
  Dots _longestPath;
  Dots _hintPath;
};

}  // namespace mm::connect_dots
