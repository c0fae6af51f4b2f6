#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "games/common/input_holds.h"
#include "games/flood/board/board_geometry.h"
#include "games/flood/rules/level_rules.h"
#include "games/flood/views/sound_controller.h"

namespace mm {
class GamesHUDManager;
class Random;
}  // namespace mm

namespace mm::flood {

// What the views of the features need of the level around them. The scene makes it once the
// level's rules and board exist, and binds every feature to it before the starting shape is built.
struct FeatureContext {
  LevelRules& rules;
  const BoardGeometry& geometry;
  // The features' views are made under it; the board's cells lie in its space.
  Node& featureParent;
  // Keeps the player off the board while the handle lives; each effect takes one for its length.
  std::function<InputHolds::Hold()> holdInput;
  SoundController& sounds;
  // The newest flood over the shape, to which portals and painters add the tiles they bring in:
  // a group of tiles takes a flood index of its own, and then floods from its first tile.
  std::function<void(const std::vector<Cell>&)> appendShapeDataIndex;
  std::function<void(const std::vector<Cell>&)> appendShapeDataValue;
  Random& random;
  // Where bonus moves fly to; none without a HUD.
  GamesHUDManager* hud = nullptr;
};

}  // namespace mm::flood
