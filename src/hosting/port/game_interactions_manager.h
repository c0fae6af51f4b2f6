#pragma once

#include <optional>
#include <vector>

#include "core/settings/game_booster.h"
#include "engine/scene/node.h"

namespace mm {

class Booster;
class Button;
class BuyBoosterPopupManager;
class GamesPortManager;

// The bottom bar of a level: a button for each booster that the game offers, and the gear.
class GameInteractionsManager : public Node {
 public:
  static constexpr float kBarHeight = 228;
  // From the middle of the screen's bottom edge, before the buttons rise clear of its corners.
  static constexpr Vec2 kGearSpot{410, 118};
  static constexpr int kAllSlots = -1;

  explicit GameInteractionsManager(GamesPortManager& port) : _port(port) {}

  void ToggleBottomBarVisibility(bool toShow) { SetActive(toShow); }
  void SetSettingsInteractable(bool interactable);

  // Makes the buttons the first time, and refreshes them after that.
  void UpdateBoostersComponents();
  // Opens the use-booster overlay, or the buy popup when none is left.
  void OnBoosterButtonClicked(Booster& booster);
  void UseBooster(int boosterId);
  void BuyBooster();
  void ToggleBoostersButtonsVisibility(bool toShow, int slotId);
  void ToggleBoostersButtonsInteraction(bool interactable);

  // Null when the game does not offer that booster.
  Booster* FindBooster(int boosterId) const;
  // The booster's row, with the running game's texts; blank for an unknown id.
  GameBooster GetGameBoosterById(int boosterId) const;

  // The booster of the button pressed last.
  std::optional<GameBooster> BoosterSelectedData;
  Ref<BuyBoosterPopupManager> buyBoosterPopupManager;

 private:
  void Build() override;
  void SetGamesBoostersDataOnGameStarts();
  void UpdateInGameBoostersData();
  void TellBuyPopup();

  GamesPortManager& _port;
  Ref<Node> boostersContainer;
  Ref<Button> settingsBtn;
  std::vector<Ref<Booster>> boostersList;
  Ref<Booster> _currentBooster;
};

}  // namespace mm
