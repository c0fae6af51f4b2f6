#pragma once

#include "engine/core/object.h"
#include "engine/input/pointer.h"
#include "games/common/input_holds.h"
#include "hosting/features/cell.h"

namespace mm::flood {

class LevelViewController;

// Turns a tap on a tile into a colour turn. It takes taps while the level is played and takes
// input, and no effect holds it.
class InputController : public Object {
 public:
  explicit InputController(LevelViewController& level) : _level(level) {}

  // Keeps taps off the board while the handle lives; an effect takes one for its length, and
  // taps come back once the last such handle has gone.
  [[nodiscard]] InputHolds::Hold HoldInput() const { return _holds.Take(); }
  bool IsHeld() const { return _holds.IsHeld(); }
  // Whether a tap on the board would be played now.
  bool AcceptsInput() const;
  // A tile's view was pressed. True when the tap was played.
  bool OnTileTapped(Cell position);

 private:
  void OnCreate() override;
  void OnTestKey(Key key);

  LevelViewController& _level;
  InputHolds _holds;
};

}  // namespace mm::flood
