#pragma once

#include "engine/core/object.h"
#include "engine/input/pointer.h"

namespace mm::flood::scene_authored {

class DuzuvOzaz_LevelManager;
class DuzuvOzaz_TileScript;

// Turns a press on a board tile or a palette button into a move.
class DuzuvOzaz_TouchManager : public Object {
 public:
  explicit DuzuvOzaz_TouchManager(DuzuvOzaz_LevelManager& level) : levelManager(level) {}

  // Takes the presses of a tile that the level has made.
  void Watch(DuzuvOzaz_TileScript& tile);
  void deactivateBoosterOverlay();
  // Whether a press would be taken now.
  bool AcceptsInput() const;

  int activeBooster = -1;

 private:
  void OnCreate() override;
  void OnTestKey(Key key);
  void Press(DuzuvOzaz_TileScript& tile);
  void Release();

  DuzuvOzaz_LevelManager& levelManager;
  Ref<DuzuvOzaz_TileScript> currTile;
};

}  // namespace mm::flood::scene_authored
