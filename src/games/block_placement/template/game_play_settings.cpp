/*
 * Turns drawn pieces into shapes and checks the loaded settings. Problem reports the first fault
 * it meets as text, the advanced shapes before the mode, and an empty string means that none was
 * found.
 */
#include "games/block_placement/template/game_play_settings.h"

#include <fmt/format.h>

#include <algorithm>

namespace mm::block_placement::Orvane {
namespace {

constexpr char kTile = '#';
// A piece is at most as long as a slot holds.
constexpr int kLongestSide = 5;

}  // namespace

Shape BlockShapeInfo::Tiles() const {
  const int rows = GridDrawingSize(blockShape).y;
  std::vector<Cell> tiles;
  for (const auto& [cell, symbol] : ReadGridDrawing(blockShape)) {
    // Drawings count rows from the bottom; a shape counts them from the top.
    tiles.push_back({cell.x, rows - 1 - cell.y});
  }
  return Shape(std::move(tiles));
}

std::string GamePlaySettings::Problem() const {
  for (const BlockShapeInfo& row : advancedBlockShapesInfo) {
    const Cell size = GridDrawingSize(row.blockShape);
    // The name is tested first because the later messages quote it.
    if (row.name.empty()) return "an advanced shape has no name";
    if (ReadGridDrawing(row.blockShape).empty()) {
      return fmt::format("advanced shape {} has no tile", row.name);
    }
    if (size.x < 1 || size.y < 1 || size.x > kLongestSide || size.y > kLongestSide) {
      return fmt::format("advanced shape {} is not 1 to {} cells a side", row.name, kLongestSide);
    }
    if (std::string problem = FindDrawingProblem(row.blockShape, size, std::string(1, kTile));
        !problem.empty()) {
      return fmt::format("advanced shape {} {}", row.name, problem);
    }
  }
  const GameModeSettings& mode = mode_9X9;
  // A shape with probability 0 does not count, so advanced shapes alone satisfy the mode only if
  // at least one can be drawn.
  const bool anyAdvanced = std::ranges::any_of(
      advancedBlockShapesInfo, [](const BlockShapeInfo& row) { return row.spawnProbability > 0; });
  if (!mode.standardShapeAllowed && !(mode.advancedShapeAllowed && anyAdvanced)) {
    return "the mode allows no shape";
  }
  if (mode.timeSettings.initialTime < 1) return "the time bar starts with no time";
  // Zero is accepted here, unlike for the starting time, which must be at least 1.
  if (mode.blastSettings.addBombAfterMoves < 0) return "counter bombs come after negative moves";
  return {};
}

}  // namespace mm::block_placement::Orvane
