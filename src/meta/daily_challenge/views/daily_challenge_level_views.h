#pragma once

#include "hosting/flow/level_views.h"

namespace mm {

// The daily challenge's timer under the HUD, and its panel on the fail popup.
class DailyChallengeLevelViews : public LevelViews {
 public:
  Ref<HudAddition> AddToHud(Node& bar) override;
  void AddFailPanel(Node& popup) override;
};

}  // namespace mm
