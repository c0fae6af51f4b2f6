#pragma once

#include <vector>

#include "games/block_placement/template/block.h"
#include "hosting/features/cell.h"

namespace mm::block_placement::Orvane {

// The lines that a drop completes: rows, columns and sub-grids, each index once.
struct CompletedLines {
  std::vector<int> rows;
  std::vector<int> columns;
  std::vector<int> grids;

  bool Any() const { return !rows.empty() || !columns.empty() || !grids.empty(); }
  int Count() const { return static_cast<int>(rows.size() + columns.size() + grids.size()); }
};

// What a clear took away, each cell once however many of its lines cleared.
struct ClearedCells {
  int plain = 0;
  std::vector<int> starsByIndex = std::vector<int>(4, 0);
};

// The square board with its three indexes: rows, columns and sub-grids numbered row of boxes by
// row of boxes. Cells are addressed as (x = column, y = row).
class Board {
 public:
  static constexpr int kDefaultSide = 9;
  static constexpr int kDefaultSubGridSize = 3;

  // A sub-grid size of 0 stands for the default of 3.
  explicit Board(int side = kDefaultSide, int subGridSize = kDefaultSubGridSize);

  int Side() const { return side_; }
  int SubGridSize() const { return subGridSize_; }
  int SubGridsPerRow() const { return side_ / subGridSize_; }
  int GetSubGrId(int rowId, int columnId) const;
  bool Contains(Cell cell) const;

  Block& At(Cell cell) { return cells_[Index(cell)]; }
  const Block& At(Cell cell) const { return cells_[Index(cell)]; }

  std::vector<Cell> GetEntireRow(int rowId) const;
  std::vector<Cell> GetEntireColumn(int columnId) const;
  std::vector<Cell> GetEntireGrid(int gridId) const;

  bool IsRowCompleted(int rowId) const { return AllFilled(GetEntireRow(rowId)); }
  bool IsColumnCompleted(int columnId) const { return AllFilled(GetEntireColumn(columnId)); }
  bool IsGridCompleted(int gridId) const { return AllFilled(GetEntireGrid(gridId)); }

  // The lines through `dropped` that are full once those cells are filled, judged from the
  // occupied cells and the dropped ones, whatever a preview marked.
  CompletedLines LinesCompletedBy(const std::vector<Cell>& dropped) const;

  // Every cell of the lines, each once, in the order rows, columns, sub-grids.
  std::vector<Cell> CellsOf(const CompletedLines& lines) const;
  // Empties the cells of the lines with their stars and bombs, counting each cell once.
  ClearedCells Clear(const CompletedLines& lines);
  // Empties one cell; such a cell counts for no goal.
  void ClearBlock(Cell cell);

  void PlaceBlock(Cell cell);
  // Every bomb above 0 on an occupied cell outside `spared` moves by `amount`: −1 after a
  // placement, +1 for an undo. True when a bomb has run out.
  bool ChangeBombAmount(int amount, const std::vector<Cell>& spared = {});
  bool AnyBombExpired() const;
  void RestoreBombAmount();

 private:
  int Index(Cell cell) const { return cell.y * side_ + cell.x; }
  bool AllFilled(const std::vector<Cell>& line) const;

  int side_;
  int subGridSize_;
  std::vector<Block> cells_;
};

}  // namespace mm::block_placement::Orvane
