/*
 * Holds the state of the board and the small operations on it that clearing, gravity and the drop
 * choice build on. The level data fills the blocks once; after that, callers change cells directly
 * or through these methods, and the drop heights are stale until `recalculateGridCurY` runs. Glass
 * and links change in two steps: a cell is marked first, and a later call takes the layer or
 * splits the group.
 */
#include "games/column_drop/rules/grid.h"

#include <algorithm>

#include "platform/random.h"

namespace mm::column_drop {

Grid::Grid(const LevelColumns& columns)
    : grid_size_x(static_cast<int>(columns.size())),
      _rows(columns.empty() ? 0 : static_cast<int>(columns.front().size())) {
  _blocks.resize(static_cast<size_t>(grid_size_x * _rows));
  grid_size_y.assign(grid_size_x, _rows);
  grid_cur_y = grid_size_y;
  decreasedColumns.assign(grid_size_x, 0);
  add_cur_y.assign(grid_size_x, 0);
  prev_add_cur_y.assign(grid_size_x, 0);
  columnGaps.assign(grid_size_x, 0);
  for (int x = 0; x < grid_size_x; ++x) {
    for (int y = 0; y < _rows; ++y) {
      SetUp({x, y}, columns[x][y]);
    }
  }
  recalculateGridCurY();
}

void Grid::SetUp(Cell cell, const levelDataParams& record) {
  // A cell without a tile ignores its bomb, nails and glass, and so does an empty tile, which
  // keeps only its hole flag.
  if (!record.tileData) return;
  const GLDTool& tile = *record.tileData;
  Block& block = At(cell);
  if (tile.tileState == STATE::EMPTY) {
    block.isHole = tile.holeTile;
    return;
  }
  for (const Cell offset : tile.nextLinkLocations) {
    block.linkedBlocks.push_back(cell + offset);
  }
  if (block.isLinked()) block.linkedSprite = tile.linkedSprite;
  block.state = tile.tileState;
  // A layer count outside 0 to 3 would show glass that never breaks, or none that still blocks.
  const int glass = record.glassCount >= 1 ? record.glassCount : tile.glassCount;
  setGlassSprite(cell, std::clamp(glass, 0, kMostGlass));
  if (record.bombAmount > 0) {
    block.bombAmount = record.bombAmount;
    block.startBombAmount = record.bombAmount;
  }
  block.nails = record.hasNails;
}

bool Grid::Contains(Cell cell) const {
  return cell.x >= 0 && cell.x < grid_size_x && cell.y >= 0 && cell.y < _rows;
}

Block* Grid::getBlock(Cell cell) {
  return Contains(cell) ? &_blocks[static_cast<size_t>(cell.x * _rows + cell.y)] : nullptr;
}

const Block* Grid::getBlock(Cell cell) const {
  return Contains(cell) ? &_blocks[static_cast<size_t>(cell.x * _rows + cell.y)] : nullptr;
}

std::vector<Cell> Grid::Cells() const {
  std::vector<Cell> cells;
  for (int y = 0; y < _rows; ++y) {
    for (int x = 0; x < grid_size_x; ++x) {
      cells.push_back({x, y});
    }
  }
  return cells;
}

// Stores one more than the row where a drop lands, or 0 when there is no free cell. Holes at the
// top are skipped, but a hole below a free cell stops the drop. With holes in rows 0 and 1 and a
// block in row 5 the result is 5, so the drop lands in row 4; with the block in row 2 it is 0.
void Grid::recalculateGridCurY() {
  for (int x = 0; x < grid_size_x; ++x) {
    int holesAbove = 0;
    int row = 0;
    bool metFreeCell = false;
    for (; row < _rows && At({x, row}).IsEmpty(); ++row) {
      if (!At({x, row}).isHole) {
        metFreeCell = true;
      } else if (metFreeCell) {
        break;
      } else {
        ++holesAbove;
      }
    }
    grid_cur_y[x] = row > holesAbove ? row : 0;
  }
}

bool Grid::AcceptsDrop(int column) {
  recalculateGridCurY();
  // The landing row must lie below the hidden rows: with 3 hidden, a height of 3 would land in
  // hidden row 2 and is refused, while 4 lands in row 3.
  return column >= 0 && column < grid_size_x && decreasedColumns[column] < grid_cur_y[column];
}

bool Grid::hasNoOptions() {
  for (int x = 0; x < grid_size_x; ++x) {
    if (AcceptsDrop(x)) return false;
  }
  return true;
}

bool Grid::boardIsEmpty() const {
  for (int x = 0; x < grid_size_x; ++x) {
    for (int y = 1; y < _rows; ++y) {
      const int state = At({x, y}).state;
      if (state != STATE::EMPTY && state != STATE::BLOCKED) return false;
    }
  }
  return true;
}

TypeCounter Grid::reCalculate_block_type_counter() const {
  TypeCounter counter{};
  for (const Block& block : _blocks) {
    // State 1 goes into slot 0; the array does not check its index, so a state above
    // `maxNumberOfTypes` must not get here.
    if (!block.IsEmpty()) ++counter[block.state - 1];
  }
  return counter;
}

Cell Grid::getTopBlockOnColum(int column) const {
  for (int y = _rows - 1; y >= 0; --y) {
    if (At({column, y}).IsEmpty()) continue;
    return {column, std::max(0, y - 1)};
  }
  return {column, _rows - 1};
}

bool Grid::RowIsEmpty(int row) const {
  for (int x = 0; x < grid_size_x; ++x) {
    if (!At({x, row}).IsEmpty()) return false;
  }
  return true;
}

int Grid::GetAmountOfEmptyRows(bool checkFromTop) const {
  const int start = checkFromTop ? 0 : rowIndexToStartFrom;
  if (start >= _rows) return 0;
  int empty = 0;
  while (start + empty < _rows && RowIsEmpty(start + empty)) {
    ++empty;
  }
  return empty;
}

int Grid::GetAmountOfEmptyRowsAboveThreshold() {
  // Eight empty rows give 5 and move the start down by 5, so a second call on the same board gives
  // 0. With fewer than three the result is negative and the start stays.
  const int rows = GetAmountOfEmptyRows(false) - EMPTY_ROWS_THRESHOLD;
  if (rows > 0) rowIndexToStartFrom += rows;
  return rows;
}

std::vector<Cell> Grid::getHorizontalBlocks(int row) const {
  std::vector<Cell> cells;
  for (int x = 0; x < grid_size_x; ++x) {
    if (Contains({x, row}) && !At({x, row}).IsEmpty()) cells.push_back({x, row});
  }
  return cells;
}

std::optional<Cell> Grid::GetHighestNonEmptyBlock() const {
  // Cells come row by row, so the first hit is in the highest row, and the leftmost one there.
  for (const Cell cell : Cells()) {
    if (!At(cell).IsEmpty()) return cell;
  }
  return std::nullopt;
}

std::vector<Cell> Grid::getRandomBlocks(std::vector<Cell> candidates, Random& random) const {
  std::erase_if(candidates,
                [this](Cell cell) { return At(cell).IsEmpty() || At(cell).isLinked(); });
  if (std::ssize(candidates) <= kRandomTargets) return candidates;
  std::vector<Cell> chosen;
  while (std::ssize(chosen) < kRandomTargets) {
    const int index = random.Range(0, static_cast<int>(candidates.size()));
    chosen.push_back(candidates[index]);
    // Removing each pick keeps the targets distinct.
    candidates.erase(candidates.begin() + index);
  }
  return chosen;
}

void Grid::setGlassSprite(Cell cell, int value) {
  Block& block = At(cell);
  block.glassAmount = std::max(0, value);
  block.predictionGlassAmount = block.glassAmount;
}

int Grid::reduceGlass(Cell cell, bool ignoreGlassCheck) {
  Block& block = At(cell);
  // Taking a layer leaves the mark set, so another call would take one more;
  // `unsetAllGlassChanges` ends that.
  if (block.glassAmount > 0 && (ignoreGlassCheck || block.glassChanged)) {
    const int before = block.glassAmount;
    setGlassSprite(cell, before - 1);
    return before;
  }
  block.glassChanged = false;
  return -1;
}

void Grid::setGlassChange(Cell cell, bool setTo) {
  Block& block = At(cell);
  block.glassChanged = setTo;
  block.predictionGlassAmount = block.glassAmount - 1;
}

// Hands out the predicted layers one call at a time without touching the real glass. Two layers,
// once marked, predict 1, so the calls return 1, 0 and then -1 from there on.
int Grid::getReducePredictionGlass(Cell cell) {
  Block& block = At(cell);
  const int prediction = block.predictionGlassAmount;
  if (prediction >= 0) --block.predictionGlassAmount;
  return prediction;
}

void Grid::unsetAllGlassChanges() {
  for (Block& block : _blocks) {
    block.glassChanged = false;
  }
}

std::vector<Cell> Grid::splitLinks(Cell cell) {
  Block& block = At(cell);
  if (!std::exchange(block.linkSplit, false)) return {};
  // The list is copied because the loop clears the original. Clearing the mark on every member
  // means that a later call on a partner returns nothing, so a group splits once.
  std::vector<Cell> group = block.linkedBlocks;
  group.push_back(cell);
  for (const Cell member : group) {
    if (!Contains(member)) continue;
    At(member).linkedBlocks.clear();
    At(member).linkedSprite = -1;
    At(member).linkSplit = false;
  }
  return group;
}

void Grid::Empty(Cell cell) {
  Block& block = At(cell);
  block.state = STATE::EMPTY;
  block.mode = MODE::SINGLE;
  block.glassAmount = 0;
  block.predictionGlassAmount = 0;
  block.nails = false;
  block.bombAmount = kNoBomb;
  // The start value has to go too, or `restoreBombAmounts` would put a bomb back into the emptied
  // cell. Links and the hole flag are left as they are.
  block.startBombAmount = kNoBomb;
}

void Grid::changeBombAmounts(int amount) {
  for (Block& block : _blocks) {
    // Stopping at 0 matters because `ExplodedBombs` looks for exactly 0: a counter of 2 changed by
    // -3 would otherwise be missed.
    if (block.hasBombAmount()) block.bombAmount = std::max(0, block.bombAmount + amount);
  }
}

void Grid::restoreBombAmounts() {
  for (Block& block : _blocks) {
    if (block.startBombAmount > 0) block.bombAmount = block.startBombAmount;
  }
}

std::vector<Cell> Grid::ExplodedBombs() const {
  std::vector<Cell> exploded;
  for (const Cell cell : Cells()) {
    if (At(cell).bombAmount == 0) exploded.push_back(cell);
  }
  return exploded;
}

}  // namespace mm::column_drop
