/*
 * Turns text drawings of a board into sparse grids and reports the first problem found in them as
 * text. FindLayoutProblem takes the size from the board's own first row and row count, then holds
 * the board and the feature layers to it through FindDrawingProblem. An empty result means that
 * each drawn symbol is known, so a later look-up of its tile succeeds.
 */
#include "games/common/level_layout.h"

#include <fmt/format.h>

#include "platform/strings.h"

namespace mm {
namespace {

constexpr char kNoCell = '.';

std::string WithoutPadding(const std::string& row) { return ReplaceAll(row, " ", ""); }

}  // namespace

TileGrid<char> ReadGridDrawing(const GridDrawing& drawing) {
  TileGrid<char> grid;
  // Rows come top first but y grows upwards: of 3 rows the first gets y 2 and the last y 0.
  int y = static_cast<int>(drawing.size());
  for (const std::string& row : drawing) {
    --y;
    int x = 0;
    for (const char symbol : WithoutPadding(row)) {
      // A blank gets no entry in the grid but still advances x, so the cells after it keep their
      // column.
      if (symbol != kNoCell) grid[{x, y}] = symbol;
      ++x;
    }
  }
  return grid;
}

Cell GridDrawingSize(const GridDrawing& drawing) {
  if (drawing.empty()) return {};
  return {static_cast<int>(WithoutPadding(drawing.front()).size()),
          static_cast<int>(drawing.size())};
}

std::string FindDrawingProblem(const GridDrawing& drawing, Cell size, const std::string& symbols) {
  if (std::ssize(drawing) != size.y) {
    return fmt::format("has {} rows where {} are expected", drawing.size(), size.y);
  }
  for (const std::string& row : drawing) {
    if (std::ssize(WithoutPadding(row)) != size.x) {
      return fmt::format("has a row \"{}\" that is not {} cells wide", row, size.x);
    }
  }
  for (const auto& [cell, symbol] : ReadGridDrawing(drawing)) {
    if (symbols.find(symbol) == std::string::npos) {
      return fmt::format("has the unknown tile '{}' at ({}, {})", symbol, cell.x, cell.y);
    }
  }
  return {};
}

std::string FindLayoutProblem(const GridDrawing& board, const std::vector<GridDrawing>& features,
                              const std::vector<BombData>& bombs, const std::string& symbols) {
  const TileGrid<char> cells = ReadGridDrawing(board);
  // Also catches a board drawn only with blanks.
  if (cells.empty()) return "the board has no cells";

  const Cell size = GridDrawingSize(board);
  if (const std::string problem = FindDrawingProblem(board, size, symbols); !problem.empty()) {
    return "the board " + problem;
  }
  for (const GridDrawing& layer : features) {
    if (const std::string problem = FindDrawingProblem(layer, size, symbols); !problem.empty()) {
      return "a feature layer " + problem;
    }
  }
  for (const BombData& bomb : bombs) {
    const Cell cell = bomb.tilePosition;
    // Being inside the rectangle is not enough: a bomb over a blank is refused too.
    if (!cells.contains(cell)) {
      return fmt::format("the bomb at ({}, {}) is off the board", cell.x, cell.y);
    }
  }
  return {};
}

}  // namespace mm
