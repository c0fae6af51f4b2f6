#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

class ActiveDailyChallengeProgressionView;
class AppearingIcon;
class DailyChallengeGiftView;
class DailyChallengeManager;
class DailyChallengePopupManager;
class Image;
namespace kit {
class Pressable;
}

// The daily challenge on the home: a small icon when it is ready or failed, the row of level
// cards with the time while it runs, and a small icon again once it is accomplished.
class DailyChallengeIcon : public Node {
 public:
  // The look shown, by status; -1 before the first.
  int CurrentLook() const { return _currentState; }
  void ToggleState(int status);
  // Asks for the pictures of the running look, ahead of the change to it, but for its level cards,
  // which it builds as it changes.
  void AskAheadForRunningLook();
  void AdjustByState(int status);
  void OnButtonClicked();
  // Fills the popup that has just loaded; null when it is not there.
  Ref<DailyChallengePopupManager> SetPopupData();
  void ShowGiftAnimation();
  void HideGiftAnimation();
  void StartOnboarding();
  void ShowIconWithAnimation();
  void ShowIconImmediately();
  ActiveDailyChallengeProgressionView& Progression() const {
    return *_activeDailyChallengeProgressionView;
  }

  // For the scene's bindings.
  void StartWinFlow() { ShowGiftAnimation(); }
  void StartLoseFlow();
  Task<> PlayTimesUpSequence();
  void OnRetry();
  void EndFlowStarted();

  Event<> OnboardingDone;
  Event<> RewardClaimed;

 private:
  void Build() override;
  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override;
  void CenterRunningLook();
  float RunningLookX() const;
  void OnPopupLoaded();
  void RemoveOnboarding();
  Node& ContainerOf(int status) const;
  DailyChallengeManager* Manager() const;

  Ref<kit::Pressable> _iconButton;
  Ref<Node> _readyStateContainer, _runningStateContainer, _accomplishedStateContainer;
  Ref<ActiveDailyChallengeProgressionView> _activeDailyChallengeProgressionView;
  Ref<AppearingIcon> _appearingIcon;
  Ref<Image> _giftBoxImage;
  Ref<Node> _giftInitTr, _onboardingHandAnimPos, _onboardingHandAnim, _readyBadge;
  Ref<DailyChallengeGiftView> _currentGiftBoxAnim;
  bool _isOnboarding = false;
  int _currentState = -1;
};

}  // namespace mm
