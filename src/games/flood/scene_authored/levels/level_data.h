#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "games/common/feature_tile.h"
#include "games/common/level_layout.h"

namespace mm::flood::scene_authored {

// The colours of the game, by the place of their sprites in the list of colour sprites.
inline constexpr int kSpriteCount = 6;
// A painted sprite that is not in that list.
inline constexpr int kUnlistedSprite = -1;
// On the board drawings, by sprite place: red, orange, yellow, green, blue, purple; '?' paints an
// unlisted sprite. On the feature drawings '!' marks a bomb.
inline constexpr std::string_view kSpriteSymbols = "roygbp";
inline constexpr char kUnlistedSymbol = '?';
inline constexpr char kBombSymbol = '!';

// One painted cell of a level's grids: a colour sprite on the board, a bomb mark on a feature
// grid.
struct PaintedTile : ZedorOraru_TileBase {
  int sprite = kUnlistedSprite;

  void Fields(JsonFields& f) {
    ZedorOraru_TileBase::Fields(f);
    f("sprite", sprite);
  }
};

using LevelTemplate = LevelLayout<PaintedTile>;

// One stage of a level, and the stage that follows it once it is won.
struct DuzuvOzaz_LevelData {
  // Copied into the level; no rule reads it.
  int maxSize = 0;
  int moveCount = 0;
  LevelTemplate currentLevel = EmptyTemplate();
  // The start cells of the shape: the column from the left and the row from the top.
  std::vector<Cell> initialShape;
  std::shared_ptr<DuzuvOzaz_LevelData> levelWithin;

  void Fields(JsonFields& f) {
    f("maxSize", maxSize);
    f("moveCount", moveCount);
    f("currentLevel", currentLevel);
    f("initialShape", initialShape);
    f("levelWithin", levelWithin);
  }

  // Empty for a record that can be played.
  std::string Problem() const;
  // The template with the game's own symbols, which a level file reads over.
  static LevelTemplate EmptyTemplate();
};

}  // namespace mm::flood::scene_authored
