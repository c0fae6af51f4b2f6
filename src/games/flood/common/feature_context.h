#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "games/common/input_holds.h"
#include "games/flood/board/board_geometry.h"
#include "games/flood/rules/level_rules.h"

namespace mm {
class GamesHUDManager;
class Random;
}  // namespace mm

namespace mm::flood {

// The game's sounds as the features ask for them by name: one-shots over whatever plays, and one
// loop at a time, which a second loop replaces.
class FloodSounds {
 public:
  virtual ~FloodSounds() = default;
  virtual void PlaySound(std::string_view name) = 0;
  virtual void PlayLooped(std::string_view name) = 0;
  virtual void StopLoopedSound() = 0;
};

// What the views of the features need of the level around them. The scene makes it once the
// level's rules and board exist, and binds every feature to it before the starting shape is built.
struct FeatureContext {
  LevelRules& rules;
  const BoardGeometry& geometry;
  // The features' views are made under it; the board's cells lie in its space.
  Node& featureParent;
  // Keeps the player off the board while the handle lives; each effect takes one for its length.
  std::function<InputHolds::Hold()> holdInput;
  FloodSounds& sounds;
  // The newest flood over the shape, to which portals and painters add the tiles they bring in:
  // a group of tiles takes a flood index of its own, and then floods from its first tile.
  std::function<void(const std::vector<Cell>&)> appendShapeDataIndex;
  std::function<void(const std::vector<Cell>&)> appendShapeDataValue;
  Random& random;
  // Where bonus moves fly to; none without a HUD.
  GamesHUDManager* hud = nullptr;
};

}  // namespace mm::flood
