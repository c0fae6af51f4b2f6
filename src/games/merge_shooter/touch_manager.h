#pragma once

#include "engine/ui/touch_area.h"

namespace mm::merge_shooter {

class VuzizUdezuzo_LevelManager;

// Taps on the board's columns. A press fires one shot at most; the next needs a new press.
class VuzizUdezuzo_TouchManager : public TouchArea {
 public:
  explicit VuzizUdezuzo_TouchManager(VuzizUdezuzo_LevelManager& level) : levelManager(level) {}

  bool isInputEnabled() const { return !inputDisabled; }
  void changeInput(bool enabled) { inputDisabled = !enabled; }
  // Whether a tap now would be taken.
  bool AcceptsInput() const;

  bool boosterOverlayLock = false;

 private:
  void OnCreate() override;
  void Update() override;
  void deactivateStripeLock() { stripeLock = false; }
  void TryShot(Vec2 point);

  VuzizUdezuzo_LevelManager& levelManager;
  bool tileShot = false;
  bool _pressed = false;
  Vec2 _point{0};
  // Set until the level's intro has gone.
  bool stripeLock = true;
  bool inputDisabled = false;
};

}  // namespace mm::merge_shooter
