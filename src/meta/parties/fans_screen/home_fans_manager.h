#pragma once

#include "meta/parties/view/party_home_button.h"

namespace mm {

class HomeManager;

// The home's Fans button: its badge, the roads to the fans screen, and the onboarding's hand.
class HomeFansManager : public Node {
 public:
  void OpenFans();
  // From the intro of a live event.
  void OpenFansWithIntro(bool isOnboarding);
  void ShowIntroButtonAnimation();
  void StopIntroButtonAnimation();
  Task<> OnFansClosed();

  void AdjustNumOfFansNotifications();
  void TurnOffNotificationPanel() { fansButton->HideBadge(); }
  void SetVipLook(bool isVip) { fansButton->SetHue(isVip ? kit::Black : kit::Blue); }

  // The tour waits for the player to open the fans screen.
  bool IsFansOnboardingStep() const;
  void SetFansOnboarding();
  // Gives the home back, if the onboarding step that holds it is the tour's.
  void EndOnboardingStep();
  Node& HandAnimationTransform() const { return fansButton->HandSpot(); }

  Ref<PartyHomeButton> fansButton;

 private:
  void Build() override;
  HomeManager& Home() const;

  Ref<Animator> _fansIntroAnimation;
  Ref<Node> _fansOnboardingHandAnim;
  bool _holdsOnboardingStep = false;
};

}  // namespace mm
