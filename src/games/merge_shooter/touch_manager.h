#pragma once

#include "engine/ui/touch_area.h"

namespace mm::merge_shooter {

class VuzizUdezuzo_LevelManager;

// Taps on the board's columns. A press fires one shot at most; the next needs a new press.
class VuzizUdezuzo_TouchManager : public TouchArea {
 public:
  explicit VuzizUdezuzo_TouchManager(VuzizUdezuzo_LevelManager& level) : levelManager(level) {}

  // Whether a tap now would be taken.
  bool AcceptsInput() const;

 private:
  void OnCreate() override;
  void Update() override;
  void TryShot(Vec2 point);

  VuzizUdezuzo_LevelManager& levelManager;
  bool tileShot = false;
  bool _pressed = false;
  Vec2 _point{0};
};

}  // namespace mm::merge_shooter
