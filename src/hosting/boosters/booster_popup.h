#pragma once

#include <functional>
#include <string>

#include "core/settings/game_booster.h"
#include "engine/scene/scene.h"

namespace mm {

class BoosterFace;
class GamesPortManager;

namespace kit {
class PopupBody;
}

// The base of the screens that a booster's button opens. Each pauses the level and shows a lit
// copy of that button above its dark layer.
class BoosterPopup : public Scene {
 protected:
  GamesPortManager& Port() const;
  // The booster's row, with the running game's texts.
  GameBooster BoosterRow(int boosterId) const;
  // Tells the analytics that a booster's screen has come up over the level.
  void AnnounceScreen() const;
  // Adds a window right above the bar that points at the booster's button.
  kit::PopupBody& OpenCallout(int boosterId, std::string title, std::function<void()> onClose);
  // The booster's picture, large and in rays, for a callout.
  static void AddShowcase(Node& parent, int boosterId);
  // Makes `boosterPanel` look like the booster's button.
  void SetBottomComponentsData(int boosterId);

  Ref<BoosterFace> boosterPanel;
};

}  // namespace mm
