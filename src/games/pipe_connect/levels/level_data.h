#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/level_layout.h"
#include "games/pipe_connect/game_record.h"

namespace mm::pipe_connect {

inline constexpr LevelList kLevels = kRecord.levels;

// By `pathId`, the letter that draws a colour's holes; its lower case draws the pipe between them.
inline constexpr std::string_view kHoleSymbols = "RBYGPOCKWN";
inline constexpr int kColorCount = static_cast<int>(kHoleSymbols.size());

// In the order of `kSideSteps` and of `kArrowSymbols`.
enum class Direction { Top, Bottom, Left, Right };
inline constexpr std::string_view kArrowSymbols = "^v<>";

Cell getDirection(Direction dir);

// One painted cell of a layout.
struct PipeConnect_TileBase {
  int pathId = -1;
  // The cell is a hole.
  bool isBase = false;
  // Where the stored solution goes on from here.
  Direction nextPathDirection = Direction::Top;
};

// A board with its solution, as two drawings of one size.
struct Layout {
  GridDrawing colors;
  GridDrawing directions;

  void Fields(JsonFields& f) {
    f("colors", colors);
    f("directions", directions);
  }

  std::string Problem() const;
  // Only for a sound layout. The lowest painted column and row become cell (0, 0).
  TileGrid<PipeConnect_TileBase> Tiles() const;
};

// Cell numbers run up each column in turn, from 0.
struct spawnHoles {
  int position1 = 0;
  int position2 = 0;

  void Fields(JsonFields& f) {
    f("position1", position1);
    f("position2", position2);
  }
};

// One level file.
struct spawnLevel {
  // These three make a square board without a stored solution, when there is no layout.
  std::vector<spawnHoles> holes;
  // The numbers of the cells left out, which count from 1.
  std::vector<int> skipTiles;
  int gridSize = 0;

  int moveCount = 0;
  std::optional<Layout> currLevel;

  void Fields(JsonFields& f) {
    f("holes", holes);
    f("skipTiles", skipTiles);
    f("gridSize", gridSize);
    f("moveCount", moveCount);
    f("layout", currLevel);
  }

  // Empty for a level that can be built.
  std::string Problem() const;
};

}  // namespace mm::pipe_connect
