#pragma once

#include <optional>

#include "core/settings/consts.h"
#include "engine/core/event.h"
#include "home/interactors/home_interactor_component.h"

namespace mm {

enum class OnboardingIndex {
  FirstPlay,
  FirstTask,
  SecondPlay,
  Fans,
  CompleteParty,
  CardsTypeSilver,
  CardsTypeGold,
  CardsTypeDiamond,
  DailyChallenge,
  Tournaments,
  Leaderboard,
  FriendsZone,
};

// Decides which teaching step is due and hands it to the feature that owns it. The turn lasts
// until that feature calls `OnOnboardingDone`.
class HomeInteractorsOnboardingManager : public HomeInteractorComponent {
 public:
  // One of the two guided first plays is under way.
  bool IsInitPlayOnboardingOn() const;
  bool isOnboardingInProccess() const { return _isOnboardingInProccess; }
  void OnOnboardingDone();
  void SetSecondPlayOnboarding();

  void InitComponent() override;
  void UpdateByPartiesMode() override;
  void ExecuteHomeAction() override;

  // A step that nobody subscribes to ends at once.
  Event<> DailyChallengeOnboarding;
  // 1 silver, 2 gold, 3 diamond.
  Event<int> CardsTypeOnboarding;
  Event<> EventsOnboarding;
  Event<> FriendsZoneOnboarding;

 private:
  void OnCreate() override;
  void OnFeatureUnlocked(FEATURES feature);
  std::optional<OnboardingIndex> GetOnboardingStepIndex();
  bool IsSilverStepOwed() const;
  void StartOnboarding(OnboardingIndex step);
  void StartCardsTypeStep(OnboardingIndex step);
  void StartStepOf(const Event<>& owners);

  std::optional<OnboardingIndex> _onboardingIdToSet;
  bool _isOnboardingInProccess = false;
};

}  // namespace mm
