/*
 * Clears the plain blocks from the middle rows and columns, leaves star blocks standing, and
 * reports the cleared cells line by line.
 */
#include "games/block_placement/template/game_play.h"

namespace mm::block_placement::Orvane {

std::vector<int> GamePlay::GetMiddleLinesFromGrid(int noOfLines) const {
  const int side = board_.Side();
  const int middle = side / 2;
  const int half = noOfLines / 2;
  // On a side of 9, three lines are 3 to 5 and two are 3 and 4; on a side of 8, three are 2 to 4.
  // Zero lines still give the middle one on an odd side, but none on an even side.
  int first = middle - half;
  int last = middle + half - 1;
  if (side % 2 == 1 && noOfLines % 2 == 1) last = middle + half;
  if (side % 2 == 1 && noOfLines == 0) first = last = middle;
  if (side % 2 == 0 && noOfLines % 2 == 1) {
    first = middle - half - 1;
    last = middle + half - 1;
  }
  std::vector<int> lines;
  for (int line = first; line <= last; ++line)
    lines.push_back(line);
  return lines;
}

RescueClear GamePlay::ClearBoardLinesForRescue(int customAmount) {
  RescueClear clear{.lines = GetMiddleLinesFromGrid(customAmount)};
  const auto clearLine = [&](const std::vector<Cell>& line) {
    std::vector<Cell> cleared;
    for (const Cell cell : line) {
      if (!board_.At(cell).isFilled || board_.At(cell).star_enabled) continue;
      board_.ClearBlock(cell);
      cleared.push_back(cell);
    }
    clear.clearedByLine.push_back(std::move(cleared));
  };
  for (const int row : clear.lines)
    clearLine(board_.GetEntireRow(row));
  // Columns follow the rows in `clearedByLine`, and a crossing cell is listed under its row, which
  // emptied it first.
  for (const int column : clear.lines)
    clearLine(board_.GetEntireColumn(column));
  totalLinesCompleted_ += 2 * static_cast<int>(clear.lines.size());
  resetUndos();
  return clear;
}

}  // namespace mm::block_placement::Orvane
