#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/common/level_layout.h"
#include "games/connect_dots/rules/goals.h"
#include "platform/json.h"

// The records of the level files; data/levels/connect_dots/README.md describes them.
namespace mm::connect_dots {

struct DuvireDizo_TileBase {
  static constexpr int kRandomColor = -1;

  // An EnumTileType, or kRandomColor.
  int tileIndex = kRandomColor;

  void Fields(JsonFields& f) { f("tileIndex", tileIndex); }
};

// A drawn board. All levels share the symbols that the constructor fills in.
struct Tilemap : LevelLayout<DuvireDizo_TileBase> {
  Tilemap();

  std::string Problem() const;
};

// The older description of a level: a rectangle of random dots with cells left out.
struct LevelData {
  int BoardRow = 8;
  int BoardColumn = 8;
  int numberOfColors = 4;
  int movesCount = 20;
  Goals goalsList;
  std::vector<int> skipColumns;
  std::vector<int> skipRows;
  Cells skipSpecific;
  Cells forceAddSpecific;
  // The first tile name in the file that is no EnumTileType.
  std::string unknownTile;

  void Fields(JsonFields& f);
  std::string Problem() const;
};

struct gldLevelData {
  std::optional<Tilemap> gldTilemap;
  std::optional<LevelData> legacyLevelData;
  Goals levelGoals;
  int levelMoves = 0;
  bool useBoardPool = false;
  int PinataChance = 0;
  std::vector<EnumTileType> colorsToUse;
  Cells ChargeList;
  // The first tile name in the file that is no EnumTileType.
  std::string unknownTile;

  void Fields(JsonFields& f);
  // Empty for a level that can be played.
  std::string Problem() const;
};

// One row of the random boards' move table, by the number of extra colours.
struct moveData {
  std::vector<int> moveAddition;

  void Fields(JsonFields& f) { f("moveAddition", moveAddition); }
};

// What the levels with `useBoardPool` draw from.
struct RandomBoards {
  static constexpr int kMoveRows = 4;
  static constexpr int kMaxExtraColors = 2;

  std::vector<Tilemap> boardsPool;
  std::vector<moveData> movesList;

  void Fields(JsonFields& f);
  std::string Problem() const;
};

}  // namespace mm::connect_dots
