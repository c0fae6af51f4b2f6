#pragma once

#include "kit/buttons.h"

namespace mm {

class Animator;

// The button beside the deck that shows the selected card tier and opens the tier popup. It also
// introduces each tier when it unlocks.
class MultiplierHomeManager : public Node {
 public:
  // It stays hidden until the silver tier has been introduced.
  void ToggleState(bool isOn);
  void OnButtonClicked();

 protected:
  void Build() override;
  void OnCreate() override;

 private:
  bool IsAvailable() const;
  void SetMultiplierValue(int tier);
  Task<> SetOnboarding(int onboardingIndex);
  void OpenPopupForOnboarding();
  void OnPopupOnboardingOpened();

  Ref<kit::Pressable> _button;
  Ref<Image> _btnImage, _flameImage;
  Ref<Animator> _animation;
  Ref<Node> _onboardingHandAnim, _handSpot;
  // The tier that is being introduced; 0 outside an onboarding.
  int _onboardingTier = 0;
};

}  // namespace mm
