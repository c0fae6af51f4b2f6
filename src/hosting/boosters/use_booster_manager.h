#pragma once

#include <vector>

#include "hosting/boosters/booster_popup.h"

namespace mm {

class Animator;
class Button;
class Clip;
class Firecracker;
class IGlobalScript;
class Image;
class Text;

// A game's use-booster overlay: a tap on the board confirms, the cross cancels. The game shows it
// with `SetActive` and lifts its own pieces above the dark layer (`game_order::kLifted`).
class UseBoosterManager : public BoosterPopup {
 public:
  void ChangeBoosterPanelPosition(Vec2 buttonPosition);
  void OnUseBoosterClicked();
  void OnButtonClosePress();
  // Asks the game to close the overlay.
  void CloseUseBoosterPopup();

 private:
  static constexpr const char* kOpen = "booster_shaker_open";
  static constexpr const char* kActivate = "booster_shaker_activate";
  static constexpr const char* kClose = "booster_shaker_close";

  void Build() override;
  void BuildHeader(Node& parent);
  void SetHeaderComponentsData(int boosterId);
  void ResetFirecrackerObjects(bool active);
  Clip OpenClip();
  Clip CloseClip();
  Clip ActivateClip(int boosterId);

  void OnEnable() override;
  void StartBooster(int boosterId);
  void FlyToBoard();
  void ApplyAfter(float seconds, int boosterId);
  Task<> CloseAfterAnimation();
  int SelectedBooster() const;
  IGlobalScript& Game() const;

  Ref<Node> _dim, _header;
  Ref<Image> boosterHeadlineImg, maskImage;
  // Leaves the header to do the booster's work; it is also the joker that flies.
  Ref<Image> boosterImg;
  Ref<Text> boosterDescription;
  Ref<Button> boardButton;
  Ref<Animator> overlayAnimator;
  std::vector<Ref<Firecracker>> firecrackerObjects;
  // A booster is playing, or the overlay is closing: there is nothing left to cancel.
  bool _boosterActive = false;
};

}  // namespace mm
