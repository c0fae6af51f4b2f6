#pragma once

#include "engine/core/ref.h"

namespace mm {

class Node;

// A view that a feature keeps under the HUD's bar.
class HudAddition {
 public:
  // The level shows no streak bar: the view takes the middle, where the bar would be.
  virtual void AdjustTimerWithNoStreak() = 0;

 protected:
  ~HudAddition() = default;
};

// The views that a feature above the host adds to a level's screens. The app provides them, so
// that the HUD and the fail screens know none of those features.
class LevelViews {
 public:
  virtual ~LevelViews() = default;

  // Adds what runs alongside the level under the HUD's bar; empty when nothing does.
  virtual Ref<HudAddition> AddToHud(Node& bar) = 0;
  // Adds the panel of the fail popup in a daily challenge.
  virtual void AddFailPanel(Node& popup) = 0;
};

}  // namespace mm
