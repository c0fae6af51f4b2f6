/*
 * Answers questions about neighbours, columns and enclosed cells from a board and lists of cells
 * or dots, without changing the board. The two touch counts walk the selected cells, gather the
 * fixtures that each one touches and tally them through CountTouch, which keeps one entry per
 * fixture.
 */
#include "games/connect_dots/rules/hits/tile_sensor.h"

#include <algorithm>
#include <array>

#include "platform/lists.h"

namespace mm::connect_dots::TileSensor {
namespace {

constexpr std::array<Cell, 4> kDiagonalSteps{{{-1, 1}, {1, 1}, {-1, -1}, {1, -1}}};

void CountTouch(std::vector<TouchCount>& counts, Cell cell) {
  const auto known = std::ranges::find(counts, cell, &TouchCount::cell);
  if (known == counts.end()) {
    counts.push_back({1, cell});
  } else {
    ++known->count;
  }
}

Cells FixturesBeside(const Board& board, Cell cell, EnumTileType type) {
  Cells found;
  for (const Cell step : kSideSteps) {
    if (board.HasFixture(cell + step, type)) found.push_back(cell + step);
  }
  return found;
}

// Each side is walked in full, so the corners are listed twice.
Cells Ring(Cell centre, int radius) {
  Cells ring;
  for (int k = -radius; k <= radius; ++k) {
    for (const Cell offset : {Cell{-radius, k}, {radius, k}, {k, -radius}, {k, radius}}) {
      ring.push_back(centre + offset);
    }
  }
  return ring;
}

Cells GiftBoxesTouchedFrom(const Board& board, Cell cell) {
  const auto isBox = [&](Cell other) { return board.HasFixture(other, EnumTileType::GiftBox); };
  // The smallest full ring wins, and one cell that is not a box breaks a ring. In a ring of radius
  // 1, the four corner boxes get two touches from this cell and the other four get one, since Ring
  // repeats the corners.
  for (int radius = 1; radius < std::min(board.Columns(), board.Rows()); ++radius) {
    if (Cells ring = Ring(cell, radius); std::ranges::all_of(ring, isBox)) return ring;
  }
  return FixturesBeside(board, cell, EnumTileType::GiftBox);
}

}  // namespace

// From (2, 3), the cell (2, 4) counts, while the diagonal (3, 4) and (2, 3) itself do not.
bool SingleTouch(Cell origin, Cell target) { return Has(kSideSteps, target - origin); }

Cells LastRowPinata(const Board& board) {
  Cells pinatas;
  for (int x = 0; x < board.Columns(); ++x) {
    Cell lowest{x, 0};
    // In a column without dots the climb ends above the top row, and the null test on `dot` covers
    // that case.
    while (board.Contains(lowest) && !board.DotAt(lowest)) {
      ++lowest.y;
    }
    const Dot* dot = board.DotAt(lowest);
    if (dot && dot->Is(EnumTileType::Pinata) &&
        !board.HasFixture({x, lowest.y - 1}, EnumTileType::GiftBox)) {
      pinatas.push_back(lowest);
    }
  }
  return pinatas;
}

Cells Surrounding(const Board& board, Cell origin, Cells* SpecialTiles) {
  Cells cells;
  for (const auto& steps : {kSideSteps, kDiagonalSteps}) {
    for (const Cell step : steps) {
      const Cell cell = origin + step;
      if (board.DotAt(cell)) {
        cells.push_back(cell);
      } else if (SpecialTiles && board.Contains(cell)) {
        // Cells are appended, so whatever the caller's list already held stays in it.
        SpecialTiles->push_back(cell);
      }
    }
  }
  if (board.DotAt(origin)) cells.push_back(origin);
  return cells;
}

std::vector<TouchCount> CameraTouchCountList(const Board& board, const Cells& selected) {
  std::vector<TouchCount> counts;
  // A cell that `selected` lists twice adds two touches.
  for (const Cell cell : selected) {
    for (const Cell camera : FixturesBeside(board, cell, EnumTileType::Camera)) {
      CountTouch(counts, camera);
    }
  }
  return counts;
}

std::vector<TouchCount> GiftBoxTouchCountList(const Board& board, const Cells& selected) {
  std::vector<TouchCount> counts;
  for (const Cell cell : selected) {
    for (const Cell box : GiftBoxesTouchedFrom(board, cell)) {
      CountTouch(counts, box);
    }
  }
  return counts;
}

bool IsTileInsideClosedForm(Cell cell, const Dots& chain) {
  // The dots before the first isMultiLink one are a tail leading up to the loop, and must not help
  // to enclose a cell. Without such a dot the whole chain is used.
  auto loopStart = std::ranges::find_if(chain, &Dot::isMultiLink);
  if (loopStart == chain.end()) loopStart = chain.begin();

  return std::ranges::all_of(kDiagonalSteps, [&](Cell quadrant) {
    return std::any_of(loopStart, chain.end(), [&](const Dot* dot) {
      const Cell offset = dot->location_on_map - cell;
      // A dot in the cell's own row or column gives a product of 0 and counts for no quadrant.
      // Around (2, 2), the dots (1, 3), (3, 3), (1, 1) and (3, 1) fill all four.
      return offset.x * quadrant.x > 0 && offset.y * quadrant.y > 0;
    });
  });
}

}  // namespace mm::connect_dots::TileSensor
