/*
 * Holds a paint value and an index for every fine cell in one column-major array, where the cell
 * (x, y) lies at x * height + y. Setup, the two append calls and the detach call rewrite whole
 * tile blocks, and Spread then raises the values frame by frame. Every change stamps the cells and
 * rows it touches with a new version, from which the two ChangedSince methods find what to redraw.
 * For tiles brought in later, AppendShapeDataIndex has to run before AppendShapeDataValue, which
 * seeds only at tiles the first call recorded.
 */
#include "games/flood/board/shape_cells.h"

#include <algorithm>
#include <array>
#include <set>
#include <utility>

namespace mm::flood {
namespace {

// About the square root of two: a diagonal neighbour lies that much farther off and feeds that
// much less, which keeps the front round.
constexpr float kDiagonalShare = 1.414f;
constexpr std::array<Cell, 4> kCornerSteps{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};
constexpr float kIndexShade = 0.25f;
constexpr int kOpaque = 255;

// The clamp turns the -1 of outside cells into 0, the same as unpainted ones. Adding a half rounds
// to the nearest step, so 0.5 gives 128.
uint8_t Channel(float value) {
  return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * kOpaque + 0.5f);
}

}  // namespace

// At quality 2 a board 9 tiles wide takes 2 * 2 * 9 + 3 = 39 columns: 36 for the tiles, one
// closing edge and two of margin. The cell and version arrays are sized from the members before
// them, so the order of declaration matters.
ShapeCells::ShapeCells(Cell boardSize, int quality, IsMarked isMarked)
    : _boardSize(boardSize),
      _quality(quality),
      _isMarked(std::move(isMarked)),
      _size{2 * quality * boardSize.x + 3, 2 * quality * boardSize.y + 3},
      _cells(static_cast<size_t>(_size.x) * _size.y),
      _cellVersions(_cells.size()),
      _rowVersions(_size.y) {}

// At quality 2 the tiles 0 and 1 have their centres at 3 and 7 and cover 1 to 5 and 5 to 9,
// sharing column 5.
Cell ShapeCells::ConvertBoardCoordsToShapeCoords(Cell board) const {
  return {2 * _quality * board.x + _quality + 1, 2 * _quality * board.y + _quality + 1};
}

// For a tile on the board the block already stays inside the margin; the clamps matter only for
// tiles beyond it.
ShapeCells::Block ShapeCells::FullBlock(Cell tile) const {
  const Cell c = ConvertBoardCoordsToShapeCoords(tile);
  return {.left = std::max(0, c.x - _quality),
          .right = std::min(_size.x - 1, c.x + _quality),
          .bottom = std::max(0, c.y - _quality),
          .top = std::min(_size.y - 1, c.y + _quality)};
}

// The block without the edge cells on sides that have no marked neighbour. Marked neighbours keep
// their shared edge, so their paint joins without a gap.
ShapeCells::Block ShapeCells::InsetBlock(Cell tile) const {
  Block block = FullBlock(tile);
  if (!_isMarked(tile + Cell{-1, 0})) ++block.left;
  if (!_isMarked(tile + Cell{1, 0})) --block.right;
  if (!_isMarked(tile + Cell{0, -1})) ++block.bottom;
  if (!_isMarked(tile + Cell{0, 1})) --block.top;
  return block;
}

// Writes the value only; the index stays, so paint keeps to the group the cells were given.
void ShapeCells::FillInset(Cell tile, float value) {
  const Block block = InsetBlock(tile);
  for (int x = block.left; x <= block.right; ++x) {
    for (int y = block.bottom; y <= block.top; ++y) {
      Mutable({x, y}).Value = value;
    }
  }
}

// Cuts the shared corner cell where both sides are marked but the diagonal tile is not, which
// shapes the inner bend. The two side tiles leave that cell out of their own inset blocks, so
// filling them later does not undo the cut.
void ShapeCells::Notch(Cell tile) {
  const Block block = InsetBlock(tile);
  // Lower left, lower right, upper left, upper right.
  const struct {
    Cell side1, side2, corner;
    Cell cell;
  } corners[] = {
      {{-1, 0}, {0, -1}, {-1, -1}, {block.left, block.bottom}},
      {{1, 0}, {0, -1}, {1, -1}, {block.right, block.bottom}},
      {{-1, 0}, {0, 1}, {-1, 1}, {block.left, block.top}},
      {{1, 0}, {0, 1}, {1, 1}, {block.right, block.top}},
  };
  for (const auto& corner : corners) {
    if (_isMarked(tile + corner.side1) && _isMarked(tile + corner.side2) &&
        !_isMarked(tile + corner.corner)) {
      Mutable(corner.cell).Value = -1;
    }
  }
}

// Numbers the parts of the shape that hang together by their sides, from 0 in the order in which
// the shape names them. Tiles that touch only at a corner fall into different parts.
std::map<Cell, int> ShapeCells::Groups(const std::vector<Cell>& shape) const {
  std::map<Cell, int> group;
  const std::set<Cell> inShape(shape.begin(), shape.end());
  int next = 0;
  for (const Cell start : shape) {
    if (group.contains(start)) continue;
    std::vector<Cell> open{start};
    while (!open.empty()) {
      const Cell tile = open.back();
      open.pop_back();
      if (!inShape.contains(tile) || group.contains(tile)) continue;
      group[tile] = next;
      for (const Cell step : kSideSteps)
        open.push_back(tile + step);
    }
    ++next;
  }
  return group;
}

void ShapeCells::Setup(const std::vector<Cell>& shape, const std::vector<Cell>& added,
                       bool withoutFlooding) {
  // An empty shape leaves the grid and its version as they were.
  if (shape.empty()) return;
  ChangedAll();
  std::ranges::fill(_cells, ShapeDataType{.Value = -1, .Index = _appendIndex});
  for (const Cell tile : shape) {
    FillInset(tile, withoutFlooding ? 1 : 0);
    Notch(tile);
  }
  if (withoutFlooding) return;
  const std::map<Cell, int> groups = Groups(shape);
  std::set<int> seeded;
  for (const Cell tile : added) {
    // Marks the part as seeded, so that the pass below gives it no second start.
    if (groups.contains(tile)) seeded.insert(groups.at(tile));
    Mutable(ConvertBoardCoordsToShapeCoords(tile)).Value = MinDrop;
  }
  // Every part of the shape that gained nothing floods from its first tile.
  for (const Cell tile : shape) {
    // The insert succeeds once per part, at its first tile, and fails for parts seeded above.
    if (seeded.insert(groups.at(tile)).second) {
      Mutable(ConvertBoardCoordsToShapeCoords(tile)).Value = MinDrop;
    }
  }
}

// Moves the whole blocks, shared edges included, to a fresh index, so that paint of the old index
// cannot leak in from the sides. The first tile is remembered as the place where
// AppendShapeDataValue puts the seed.
void ShapeCells::AppendShapeDataIndex(const std::vector<Cell>& tiles) {
  if (tiles.empty()) return;
  ChangedAll();
  ++_appendIndex;
  for (const Cell tile : tiles) {
    const Block block = FullBlock(tile);
    for (int x = block.left; x <= block.right; ++x) {
      for (int y = block.bottom; y <= block.top; ++y) {
        Mutable({x, y}).Index = _appendIndex;
      }
    }
  }
  _sources.push_back(tiles.front());
}

void ShapeCells::AppendShapeDataValue(const std::vector<Cell>& tiles) {
  ChangedAll();
  // Empties all the tiles before any seed is set, so that no fill can wipe a seed out.
  for (const Cell tile : tiles) {
    FillInset(tile, 0);
    Notch(tile);
  }
  for (const Cell tile : tiles) {
    if (std::ranges::find(_sources, tile) != _sources.end()) {
      Mutable(ConvertBoardCoordsToShapeCoords(tile)).Value = MinDrop;
    }
  }
}

// Clears the full blocks, which also takes the edge cells shared with the neighbours that stay.
void ShapeCells::DetachShapeDataIndex(const std::vector<Cell>& tiles) {
  ChangedAll();
  for (const Cell tile : tiles) {
    const Block block = FullBlock(tile);
    for (int x = block.left; x <= block.right; ++x) {
      for (int y = block.bottom; y <= block.top; ++y) {
        Mutable({x, y}) = {.Value = -1, .Index = 0};
      }
    }
    const Cell c = ConvertBoardCoordsToShapeCoords(tile);
    const struct {
      Cell side;
      Cell beyond;
    } sides[] = {{{-1, 0}, {block.left - 1, c.y}},
                 {{1, 0}, {block.right + 1, c.y}},
                 {{0, -1}, {c.x, block.bottom - 1}},
                 {{0, 1}, {c.x, block.top + 1}}};
    for (const auto& side : sides) {
      if (!_isMarked(tile + side.side)) continue;
      ShapeDataType& cell = Mutable(side.beyond);
      // An unpainted neighbour may have lost the cells that would have fed it, so the cell just
      // past the cleared block becomes a seed. Outside cells and those with paint in them are left
      // alone.
      if (cell.Value >= 0 && cell.Value < MinDrop) cell.Value = MinDrop;
    }
  }
}

// Stamps everything, even cells whose value stays the same, and makes the next Spread search for
// its live cells again.
void ShapeCells::ChangedAll() {
  _isLiveStale = true;
  ++_version;
  std::ranges::fill(_cellVersions, _version);
  std::ranges::fill(_rowVersions, _version);
}

// The span runs from the first to the last changed row and takes in unchanged rows between them.
// Its starting values already read as empty.
ShapeCells::Span ShapeCells::RowsChangedSince(int version) const {
  Span span{.first = _size.y, .last = -1};
  for (int y = 0; y < _size.y; ++y) {
    if (_rowVersions[y] <= version) continue;
    span.first = std::min(span.first, y);
    span.last = y;
  }
  return span;
}

ShapeCells::Span ShapeCells::ColumnsChangedSince(int version, int row) const {
  Span span{.first = _size.x, .last = -1};
  // A row's stamp is as new as the newest of its cells, so an old stamp spares the walk along it.
  if (row < 0 || row >= _size.y || _rowVersions[row] <= version) return span;
  for (int x = 0; x < _size.x; ++x) {
    if (_cellVersions[x * _size.y + row] <= version) continue;
    span.first = std::min(span.first, x);
    span.last = x;
  }
  return span;
}

// The cells are walked by index, so that a cell's neighbours lie at fixed distances from it, and
// only those that can still grow: most of a board lies outside the shape or is painted through,
// and only a change to the shape brings a cell back. What each growing cell gains is summed in the
// order in which its neighbours are named, so that a flood spreads alike on every machine.
bool ShapeCells::Spread(float seconds, float speed, float fill, float step) {
  if (_size.x - 1 <= 1) return false;
  if (_isLiveStale) FindLive();
  // At speed 1, fill 0.2, quality 2 and a frame of 0.02 seconds, e is 0.008. A lone seed of 0.01
  // then passes a step of 0.1 after 12 frames, at 0.106, and begins to feed its neighbours.
  const float e = speed * seconds * fill * _quality;
  const float d = e / kDiagonalShare;
  const int column = _size.y;
  const auto offsets = [column](const std::array<Cell, 4>& steps) {
    std::array<int, 4> offsets{};
    // A step in x skips a whole column of the array, a step in y a single cell.
    std::ranges::transform(steps, offsets.begin(),
                           [column](Cell step) { return step.x * column + step.y; });
    return offsets;
  };
  const std::array<int, 4> sides = offsets(kSideSteps), corners = offsets(kCornerSteps);
  const auto feeds = [&](int from, int index) {
    const ShapeDataType& cell = _cells[from];
    return cell.Value > step && (cell.Index == index || cell.Index == kWildcardIndex);
  };
  _growing.clear();
  for (const int i : _live) {
    const ShapeDataType& cell = _cells[i];
    // Any cell with some paint also grows by itself, which is what gets a seed going while it is
    // still too weak to feed others.
    float grow = cell.Value > 0 ? e : 0;
    for (const int side : sides) {
      if (feeds(i + side, cell.Index)) grow += e;
    }
    for (const int corner : corners) {
      if (feeds(i + corner, cell.Index)) grow += d;
    }
    if (grow > 0) _growing.push_back({i, grow});
  }
  // Every cell grows from what its neighbours held before the frame.
  if (_growing.empty()) return false;
  ++_version;
  for (const auto& [i, grow] : _growing) {
    // The cap at exactly 1 is what the test below relies on to drop painted cells from the live
    // list.
    _cells[i].Value = std::min(1.f, _cells[i].Value + grow);
    _cellVersions[i] = _version;
    _rowVersions[i % column] = _version;
  }
  std::erase_if(_live, [&](int i) { return _cells[i].Value >= 1; });
  return true;
}

// The cells inside the margin that are in the shape and not yet painted through.
void ShapeCells::FindLive() {
  // Leaving out the margin lets Spread add its neighbour offsets without bounds checks, since a
  // live cell has all eight neighbours inside the array.
  _live.clear();
  for (int x = 1; x < _size.x - 1; ++x) {
    for (int i = x * _size.y + 1, end = (x + 1) * _size.y - 1; i < end; ++i) {
      if (_cells[i].Value >= 0 && _cells[i].Value < 1) _live.push_back(i);
    }
  }
  _isLiveStale = false;
}

std::vector<uint8_t> ShapeCells::Pixels() const {
  std::vector<uint8_t> pixels;
  pixels.reserve(_cells.size() * 4);
  // The cells are stored by columns but the picture goes by rows, so y is the outer loop.
  for (int y = 0; y < _size.y; ++y) {
    for (int x = 0; x < _size.x; ++x) {
      const ShapeDataType& cell = At({x, y});
      const uint8_t value = Channel(cell.Value);
      pixels.insert(pixels.end(), {value, value, Channel(cell.Index * kIndexShade), kOpaque});
    }
  }
  return pixels;
}

}  // namespace mm::flood
