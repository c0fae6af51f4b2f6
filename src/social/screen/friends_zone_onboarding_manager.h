#pragma once

#include "engine/core/event.h"
#include "home/interactors/home_interactor_component.h"

namespace mm {

class Button;
class FriendsZoneGiftPanelView;
class Image;
class Text;

// The friends tab's one-time introduction, with a sample gift to collect, and its locked look
// before the friends zone opens. It takes a home turn only when the home onboarding asks.
class FriendsZoneOnboardingManager : public HomeInteractorComponent {
 public:
  enum class OnboardingState { StepOne = 0, StepTwo = 1 };

  static constexpr int kStepOneMs = 1500;
  static constexpr float kDoneSeconds = 3.5f;
  static constexpr float kBackdropAlpha = 0.8f;

  explicit FriendsZoneOnboardingManager(Ref<Node> headerCtaContainer)
      : _headerCtaContainer(std::move(headerCtaContainer)) {}

  bool CompletedOnboarding() const;
  void ToggleLockedState(bool toLock);
  void StartOnboarding();
  void InitComponent() override;
  void ExecuteHomeAction() override;
  void UpdateByPartiesMode() override { DoneProccessingWithNoAction(); }
  void OnClick();
  void OnOnboardingDone();
  void OnBackdoorUnlock();
  OnboardingState CurrentState() const { return _currentState; }

  // False when step one begins, true when the onboarding ends.
  Event<bool> OnboardingDataStep;

 private:
  void Build() override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  Task<> OnOnboardingStepOne();
  Task<> OnOnboardingStepTwo();
  void SetBackdropAlpha(float alpha);
  void OnOnboardingGiftClaimed();
  void DestroyOnboarding();

  Ref<Node> _headerCtaContainer, _giftsLists, _giftAnimParent, _mainContainer, _lockStatePanel;
  Ref<Node> _blurContainer, _firstStepContainer, _secondStepContainer, _dialogContainer;
  Ref<Node> _collectHandAnim;
  Ref<Button> _stepsButton, _collectButton;
  Ref<Image> _blackBgImage;
  Ref<Text> _unlockText;
  Ref<FriendsZoneGiftPanelView> _listedPanel, _topHighlightedPanel;
  OnboardingState _currentState = OnboardingState::StepOne;
  bool _isRegistered = false;
  bool _isFinished = false;
  Task<> _step;
};

}  // namespace mm
