#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/column_drop/rules/block.h"

namespace mm {
class Random;
}

namespace mm::column_drop {

// The painted tile of a cell in a level.
struct GLDTool {
  int tileState = STATE::EMPTY;
  int glassCount = 0;
  // Offsets, in columns and rows, of the cells linked to this one.
  std::vector<Cell> nextLinkLocations;
  int linkedSprite = -1;
  bool holeTile = false;
};

// What a level gives one cell: its tile, and the feature layer's bomb, nails and glass.
struct levelDataParams {
  std::optional<GLDTool> tileData;
  int bombAmount = 0;
  bool hasNails = false;
  int glassCount = 0;
};

// Columns from left to right, each from its top row down. All columns are as long.
using LevelColumns = std::vector<std::vector<levelDataParams>>;

using TypeCounter = std::array<int, maxNumberOfTypes>;

// The column-drop board: columns of cells, row 0 at the top, and where the next block lands.
class Grid {
 public:
  // Above the blocks the board keeps this many empty rows before it scrolls.
  static constexpr int EMPTY_ROWS_THRESHOLD = 3;
  static constexpr int kRandomTargets = 5;

  Grid() = default;
  // Takes sound data only; the level reader refuses the rest.
  explicit Grid(const LevelColumns& columns);

  int getGridSizeX() const { return grid_size_x; }
  int Rows() const { return _rows; }
  bool Contains(Cell cell) const;
  // Null outside the board.
  Block* getBlock(Cell cell);
  const Block* getBlock(Cell cell) const;
  Block& At(Cell cell) { return *getBlock(cell); }
  const Block& At(Cell cell) const { return *getBlock(cell); }
  // Every cell, by row and then by column.
  std::vector<Cell> Cells() const;

  void recalculateGridCurY();
  // True when no column takes a drop.
  bool hasNoOptions();
  bool AcceptsDrop(int column);
  // Row 0 and obstacles do not count.
  bool boardIsEmpty() const;
  TypeCounter reCalculate_block_type_counter() const;
  // Where a drop into the column lands, for the tutorial hand.
  Cell getTopBlockOnColum(int column) const;

  int GetAmountOfEmptyRows(bool checkFromTop) const;
  int GetTopNonEmptyRowIndex() const { return GetAmountOfEmptyRows(true); }
  // Moves the first counted row down past the rows that the board scrolls away.
  int GetAmountOfEmptyRowsAboveThreshold();
  std::vector<Cell> getHorizontalBlocks(int row) const;
  std::optional<Cell> GetHighestNonEmptyBlock() const;
  // Up to five unlinked blocks from `candidates`, for the firecracker booster.
  std::vector<Cell> getRandomBlocks(std::vector<Cell> candidates, Random& random) const;
  // Blocks the drop into every column whose top `rows` cells lie under the top bar.
  void hideBoardPoints(const std::vector<int>& hiddenRows) { decreasedColumns = hiddenRows; }

  // Glass.
  void setGlassSprite(Cell cell, int value);
  // One layer less when the cell is marked, or always with `ignoreGlassCheck`; the layers before,
  // or -1 when none was taken.
  int reduceGlass(Cell cell, bool ignoreGlassCheck);
  void setGlassChange(Cell cell, bool setTo);
  int getReducePredictionGlass(Cell cell);
  void unsetAllGlassChanges();

  // Dissolves the link group of a cell marked to split; the cells that split.
  std::vector<Cell> splitLinks(Cell cell);

  // Empties a cell and defuses its bomb, as a clear does.
  void Empty(Cell cell);
  void changeBombAmounts(int amount);
  void restoreBombAmounts();
  // Counters that reached 0 at the last change.
  std::vector<Cell> ExplodedBombs() const;

  int grid_size_x = 0;
  std::vector<int> grid_size_y;
  std::vector<int> grid_cur_y;
  std::vector<int> decreasedColumns;
  std::vector<int> add_cur_y;
  std::vector<int> prev_add_cur_y;
  std::vector<int> columnGaps;
  int rowIndexToStartFrom = 0;

 private:
  void SetUp(Cell cell, const levelDataParams& record);
  bool RowIsEmpty(int row) const;

  int _rows = 0;
  // Column after column.
  std::vector<Block> _blocks;
};

}  // namespace mm::column_drop
