/*
 * Checks a level read from its file and turns a drawn layout into tiles. A level comes either as
 * two drawings or as a square with numbered holes, and spawnLevel::Problem picks the check that
 * fits; an empty string means that no problem was found. Layout::Tiles relies on that check, since
 * it does not test the drawings again.
 */
#include "games/pipe_connect/levels/level_data.h"
#include "games/common/level_limits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace mm::pipe_connect {
namespace {

constexpr int kMaxGridSize = 20;

std::string ColorSymbols() {
  std::string symbols(kHoleSymbols);
  for (const char hole : kHoleSymbols) {
    symbols += static_cast<char>(std::tolower(hole));
  }
  return symbols;
}

std::string FindPairingProblem(const TileGrid<char>& colors) {
  bool hasPair = false;
  for (const char hole : kHoleSymbols) {
    const auto count = std::ranges::count(colors, hole, &TileGrid<char>::value_type::second);
    if (count != 0 && count != 2) return fmt::format("there are {} holes '{}'", count, hole);
    hasPair |= count == 2;
  }
  return hasPair ? "" : "the board has no holes";
}

std::string FindSquareProblem(const spawnLevel& level) {
  if (level.gridSize < 1 || level.gridSize > kMaxGridSize) {
    return fmt::format("there is no layout, and no gridSize of 1 to {}", kMaxGridSize);
  }
  if (level.holes.empty() || std::ssize(level.holes) > kColorCount) {
    return fmt::format("the board needs 1 to {} pairs of holes", kColorCount);
  }
  // Skipped cells count from 1 and holes from 0, hence the shift: skipping 5 takes index 4, and a
  // hole at 4 is then refused. The same set catches two holes on one cell.
  std::set<int> taken;
  for (const int skipped : level.skipTiles) {
    taken.insert(skipped - 1);
  }
  for (const spawnHoles& pair : level.holes) {
    for (const int number : {pair.position1, pair.position2}) {
      const bool isOnBoard = number >= 0 && number < level.gridSize * level.gridSize;
      if (!isOnBoard || !taken.insert(number).second) {
        return fmt::format("cell {} is not free for a hole", number);
      }
    }
  }
  return {};
}

}  // namespace

Cell getDirection(Direction dir) { return kSideSteps[static_cast<size_t>(dir)]; }

std::string Layout::Problem() const {
  std::string problem = FindLayoutProblem(colors, {}, {}, ColorSymbols());
  if (problem.empty()) problem = FindPairingProblem(ReadGridDrawing(colors));
  if (!problem.empty()) return problem;

  problem = FindDrawingProblem(directions, GridDrawingSize(colors), std::string(kArrowSymbols));
  return problem.empty() ? "" : "the drawing of the directions " + problem;
}

TileGrid<PipeConnect_TileBase> Layout::Tiles() const {
  const TileGrid<char> painted = ReadGridDrawing(colors);
  const TileGrid<char> arrows = ReadGridDrawing(directions);
  // Only the row is searched for its minimum; the column comes from the first entry, which relies
  // on the grid being ordered by column. Cells (2, 3) and (4, 1) give origin (2, 1).
  Cell origin = painted.begin()->first;
  for (const auto& entry : painted) {
    origin.y = std::min(origin.y, entry.first.y);
  }

  TileGrid<PipeConnect_TileBase> tiles;
  for (const auto& [cell, symbol] : painted) {
    const char hole = static_cast<char>(std::toupper(symbol));
    PipeConnect_TileBase& tile = tiles[cell - origin];
    // Both cases of a letter give one pathId: 'B' and 'b' are both 1, and only 'B' is a hole.
    tile.pathId = static_cast<int>(kHoleSymbols.find(hole));
    tile.isBase = symbol == hole;
    if (arrows.contains(cell)) {
      tile.nextPathDirection = static_cast<Direction>(kArrowSymbols.find(arrows.at(cell)));
    }
  }
  return tiles;
}

// A layout takes precedence: when there is one, holes, skipTiles and gridSize are not checked.
std::string spawnLevel::Problem() const {
  if (moveCount < 1) return "the level has no moves";
  if (moveCount > kMostLevelMoves) return "the level has too many moves";
  return currLevel ? currLevel->Problem() : FindSquareProblem(*this);
}

}  // namespace mm::pipe_connect
