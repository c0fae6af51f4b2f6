#pragma once

#include <vector>

#include "hosting/boosters/booster_popup.h"

namespace mm {

class Animator;
class Button;
class Clip;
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
  void Build() override;
  void BuildHeader(Node& parent);
  void BuildProps(Node& parent);
  Clip OpenClip();
  Clip CloseClip();
  Clip ActivateClip(int boosterId);
  void OnDisable() override;

  void SetHeaderComponentsData(int boosterId) override;
  void CheckAndAdjustBoosterPanelPosition(int /*buttonIndex*/) override {}
  void ResetProps(int boosterId);
  void ResetFirecrackerObjects(bool active);
  void StartBooster(int boosterId);
  Task<> ApplyAfter(int boosterId, float seconds);
  Task<> CloseAfterAnimation();
  IGlobalScript& Game() const;

  Ref<Node> _dim, _header, _cancelButton;
  Ref<Image> boosterHeadlineImg, boosterImg, maskImage;
  Ref<Text> boosterDescription;
  Ref<Button> boardButton;
  Ref<Animator> overlayAnimator;
  // The picture that leaves the header to do its work, the joker among them.
  Ref<Image> _flyingBooster;
  std::vector<Ref<Node>> firecrackerObjects;
  // A booster is playing, or the overlay is closing: it cannot be cancelled.
  bool _boosterActive = false;
};

}  // namespace mm
