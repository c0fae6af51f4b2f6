/*
 * Stores the board as one list of blocks, row after row, and works out lines, clears and bomb
 * ticks on it. A drop is handled in steps: LinesCompletedBy finds the full lines, CellsOf turns
 * them into distinct cells, and Clear counts and empties those. Each block knows its own row and
 * column, so loops over the plain list can still tell which cell they are at.
 */
#include "games/block_placement/template/board.h"

#include <algorithm>

namespace mm::block_placement::Orvane {
namespace {

void AddOnce(std::vector<int>& list, int index) {
  if (std::ranges::find(list, index) == list.end()) list.push_back(index);
}

bool Holds(const std::vector<Cell>& cells, Cell cell) {
  return std::ranges::find(cells, cell) != cells.end();
}

}  // namespace

Board::Board(int side, int subGridSize)
    : side_(side),
      subGridSize_(subGridSize == 0 ? kDefaultSubGridSize : subGridSize),
      cells_(static_cast<size_t>(side * side)) {
  for (int row = 0; row < side_; ++row) {
    for (int column = 0; column < side_; ++column) {
      Block& block = At({column, row});
      block.RowId = row;
      block.ColumnId = column;
      block.GridId = GetSubGrId(row, column);
    }
  }
}

// Row 4, column 7 on the 9 by 9 board: 7 / 3 = 2, plus 4 / 3 = 1 times 3 boxes per row, gives box
// 5. The integer division has to come before the multiplication, as it drops the row's place
// inside the box.
int Board::GetSubGrId(int rowId, int columnId) const {
  return columnId / subGridSize_ + rowId / subGridSize_ * SubGridsPerRow();
}

bool Board::Contains(Cell cell) const {
  return cell.x >= 0 && cell.y >= 0 && cell.x < side_ && cell.y < side_;
}

std::vector<Cell> Board::GetEntireRow(int rowId) const {
  std::vector<Cell> line;
  for (int column = 0; column < side_; ++column)
    line.push_back({column, rowId});
  return line;
}

std::vector<Cell> Board::GetEntireColumn(int columnId) const {
  std::vector<Cell> line;
  for (int row = 0; row < side_; ++row)
    line.push_back({columnId, row});
  return line;
}

std::vector<Cell> Board::GetEntireGrid(int gridId) const {
  std::vector<Cell> line;
  for (int row = 0; row < side_; ++row) {
    for (int column = 0; column < side_; ++column) {
      if (GetSubGrId(row, column) == gridId) line.push_back({column, row});
    }
  }
  return line;
}

bool Board::AllFilled(const std::vector<Cell>& line) const {
  return std::ranges::all_of(line, [this](Cell cell) { return At(cell).isFilled; });
}

CompletedLines Board::LinesCompletedBy(const std::vector<Cell>& dropped) const {
  const auto full = [&](const std::vector<Cell>& line) {
    return std::ranges::all_of(
        line, [&](Cell cell) { return At(cell).isFilled || Holds(dropped, cell); });
  };
  CompletedLines lines;
  // Several dropped cells may share a line. A flat piece of three tests the same row three times,
  // and AddOnce lists it once.
  for (const Cell cell : dropped) {
    if (full(GetEntireRow(cell.y))) AddOnce(lines.rows, cell.y);
    if (full(GetEntireColumn(cell.x))) AddOnce(lines.columns, cell.x);
    const int grid = GetSubGrId(cell.y, cell.x);
    if (full(GetEntireGrid(grid))) AddOnce(lines.grids, grid);
  }
  return lines;
}

// A row and a column of nine that cross give 17 cells rather than 18, so the shared cell scores
// once in Clear.
std::vector<Cell> Board::CellsOf(const CompletedLines& lines) const {
  std::vector<Cell> cells;
  const auto add = [&](const std::vector<Cell>& line) {
    for (const Cell cell : line) {
      if (!Holds(cells, cell)) cells.push_back(cell);
    }
  };
  for (const int row : lines.rows)
    add(GetEntireRow(row));
  for (const int column : lines.columns)
    add(GetEntireColumn(column));
  for (const int grid : lines.grids)
    add(GetEntireGrid(grid));
  return cells;
}

// Does not test isFilled: an empty cell in the lines would count as plain, so pass full lines
// only. A star cell counts for its star index and not as plain, and that index must be 0 to 3 to
// fit starsByIndex.
ClearedCells Board::Clear(const CompletedLines& lines) {
  ClearedCells cleared;
  for (const Cell cell : CellsOf(lines)) {
    const Block& block = At(cell);
    if (block.star_enabled) {
      ++cleared.starsByIndex[static_cast<size_t>(block.star_index)];
    } else {
      ++cleared.plain;
    }
    // `block` refers to this same cell, so its star has to be read before this call resets it.
    ClearBlock(cell);
  }
  return cleared;
}

// RowId, ColumnId and GridId stay, because ChangeBombAmount finds a block's cell from them.
void Board::ClearBlock(Cell cell) {
  Block& block = At(cell);
  block.isFilled = false;
  block.star_enabled = false;
  block.star_index = 0;
  block.bombAmount = 0;
  block.startBombAmount = 0;
  block.isBomb = false;
  block.remainingCounter = 0;
}

void Board::PlaceBlock(Cell cell) { At(cell).isFilled = true; }

bool Board::ChangeBombAmount(int amount, const std::vector<Cell>& spared) {
  for (Block& block : cells_) {
    const Cell cell{block.ColumnId, block.RowId};
    // A bomb already at 0 is passed over, so ticking never takes it below 0 and +1 does not raise
    // it.
    if (block.isFilled && block.HasBomb() && !Holds(spared, cell)) block.bombAmount += amount;
  }
  return AnyBombExpired();
}

bool Board::AnyBombExpired() const {
  return std::ranges::any_of(cells_, [](const Block& block) {
    // startBombAmount tells a bomb that has run out from a cell that never had one; bombAmount is
    // 0 in both.
    return block.isFilled && block.startBombAmount > 0 && block.bombAmount <= 0;
  });
}

void Board::RestoreBombAmount() {
  for (Block& block : cells_) {
    // Every bomb on an occupied cell goes back to its start, not just the one that ran out.
    if (block.isFilled && block.startBombAmount > 0) block.bombAmount = block.startBombAmount;
  }
}

}  // namespace mm::block_placement::Orvane
