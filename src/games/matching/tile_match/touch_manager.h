#pragma once

#include <optional>

#include "engine/core/object.h"
#include "engine/input/pointer.h"

namespace mm {
class SwipeHandler;
}

namespace mm::tile_match {

class ZedorOraru_LevelMaster;

// Reads presses on the board and hands the tiles that a tap may take to the level master. A tile
// is taken on the press; a covered tile under the finger takes the tap and refuses it, rather than
// letting it reach what lies below.
class ZedorOraru_TouchManagerScript : public Object {
 public:
  ZedorOraru_TouchManagerScript(ZedorOraru_LevelMaster& level, SwipeHandler& swipes)
      : levelMaster(level), _swipes(swipes) {}

 private:
  void OnCreate() override;
  void checkRaycast(Vec2 checkPos);
  void OnTestKey(Key key);

  ZedorOraru_LevelMaster& levelMaster;
  SwipeHandler& _swipes;
};

}  // namespace mm::tile_match
