#pragma once

#include "engine/core/object.h"
#include "engine/input/pointer.h"
#include "hosting/features/cell.h"

namespace mm::flood {

class LevelViewController;

// Turns a tap on a tile into a colour turn. It takes taps while the level is played and the
// scene's gate lets them through: an effect that keeps taps off the board takes a hold on the
// scene's input for its length (`GameRoot::Holds`), as the booster overlay does while it shows.
class InputController : public Object {
 public:
  explicit InputController(LevelViewController& level) : _level(level) {}

  // Whether a tap on the board would be played now.
  bool AcceptsInput() const;
  // A tile's view was pressed. True when the tap was played.
  bool OnTileTapped(Cell position);

 private:
  void OnCreate() override;
  void OnTestKey(Key key);

  LevelViewController& _level;
};

}  // namespace mm::flood
