#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "hosting/records/game_booster.h"

namespace mm {

class BoosterFace;
class GamesPortManager;

// The base of the popups that a booster's button opens. Each fills the screen, pauses the level
// and shows a lit copy of that button above its dark layer.
class BoosterPopup : public Node {
 public:
  BoosterPopup() { Stretch(); }

  void SetAndDisplayBoosterData(int boosterId, int numOfUses);

 protected:
  // Shows the booster whose button was pressed last.
  void OnEnable() override;
  virtual void SetHeaderComponentsData(int /*boosterId*/) {}
  virtual void SetBottomComponentsData(int boosterId, int numOfUses);
  virtual void CheckAndAdjustBoosterPanelPosition(int buttonIndex);

  GamesPortManager& Port() const;
  // The booster's row, with the running game's texts.
  GameBooster BoosterRow(int boosterId) const;

  Ref<BoosterFace> boosterPanel;
};

}  // namespace mm
