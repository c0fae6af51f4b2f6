/*
 * Checks a level before it is built, and picks the grids that make up each board. The checks go
 * from the level to its parts, their grids and the cells, and each returns the first problem as
 * text, or an empty string. Each caller puts its own place in front, so a message reads from the
 * part down to the tile. Ignored grids are neither checked nor counted.
 */
#include "games/matching/tile_match/levels/level_data.h"

#include <fmt/format.h>

#include <map>

#include "games/matching/common/layered_layout.h"

namespace mm::tile_match {
namespace {

constexpr int kMatch = 3;
constexpr int kMostParts = 2;
constexpr int kMostGlass = 4;

std::string CellProblem(const TileCell& cell) {
  if (cell.tileIndex < 0 || cell.tileIndex >= kIconCount) {
    return fmt::format("icon {} is not one of the {} icons", cell.tileIndex, kIconCount);
  }
  if (cell.glassAmount < 0 || cell.glassAmount > kMostGlass) {
    return fmt::format("glass {} is outside 0 to {}", cell.glassAmount, kMostGlass);
  }
  return "";
}

std::string GridProblem(const TileGridData& grid) {
  // The layout itself is checked first, as the checks below read its tiles and features.
  if (std::string problem = grid.layout.Problem(); !problem.empty()) return problem;
  for (const auto& [symbol, cell] : grid.layout.tiles) {
    if (std::string problem = CellProblem(cell); !problem.empty()) {
      return fmt::format("tile '{}': {}", symbol, problem);
    }
  }
  const GLDFeatureLayer<TileCell> features = grid.layout.Features();
  for (const TileGrid<TileCell>& layer : features.featureLayers) {
    for (const auto& [cell, feature] : layer) {
      // `MakeTile` gives a tile a bomb only for a count above 0, so a painted bomb without one
      // would vanish from the board.
      if (feature.hasBomb && features.getBombAmountFromPosition(cell) <= 0) {
        return fmt::format("the bomb at ({}, {}) has no count", cell.x, cell.y);
      }
    }
  }
  return "";
}

// Counts over all the grids together, since tiles of any layer meet in the one bar, which locks
// them by threes. Two 5s on one layer and one on another pass; seven in all leave 7 % 3 = 1 and
// fail.
std::string IconCountProblem(const std::vector<const TileGridData*>& grids) {
  std::map<int, int> counts;
  for (const TileGridData* grid : grids) {
    for (const auto& [cell, tile] : grid->layout.Board())
      ++counts[tile.tileIndex];
  }
  for (const auto& [icon, count] : counts) {
    if (count % kMatch != 0) {
      return fmt::format("icon {} has {} tiles, which is not a multiple of {}", icon, count,
                         kMatch);
    }
  }
  return "";
}

}  // namespace

// The pointers lead into `grids`, so they hold only while this part lives and its list is
// unchanged.
std::vector<const TileGridData*> TilePart::Played() const {
  std::vector<const TileGridData*> played;
  for (const TileGridData& grid : grids) {
    if (!grid.Ignored()) played.push_back(&grid);
  }
  return played;
}

std::string TilePart::Problem() const {
  const std::vector<const TileGridData*> played = Played();
  if (played.empty()) return "it has no grid";
  std::vector<matching::LayoutGrid> layers;
  for (const TileGridData* grid : played) {
    if (std::string problem = GridProblem(*grid); !problem.empty()) {
      // `layers.size()` is the grid's number from 0 among the played grids, with ignored ones not
      // counted, while `TileLevel::Problem` numbers parts from 1.
      return fmt::format("grid {}: {}", layers.size(), problem);
    }
    layers.push_back({.layer = grid->layer});
  }
  if (auto fault = matching::LayerOrderFault(layers)) return *fault;
  return IconCountProblem(played);
}

std::string TileLevel::Problem() const {
  if (parts.empty() || parts.size() > kMostParts) {
    return fmt::format("it has {} parts where 1 or {} are expected", parts.size(), kMostParts);
  }
  for (size_t i = 0; i < parts.size(); ++i) {
    if (std::string problem = parts[i].Problem(); !problem.empty()) {
      return fmt::format("part {}: {}", i + 1, problem);
    }
  }
  return "";
}

}  // namespace mm::tile_match
