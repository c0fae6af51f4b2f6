#pragma once

#include <string>

#include "core/settings/consts.h"
#include "home/interactors/home_interactor_component.h"

namespace mm {

class Button;
class FlippingGamesCard;
class HomeRewardsAnimationView;
class MultiplierHomeManager;
class NextCardsPackManager;
class PlayDeckView;

// The deck in the middle of the home screen, where every level begins. It shows the cards held,
// spends one on a press, and offers a refill when it is empty. It credits nothing itself.
//
// home_play_manager.cpp draws it, home_play_launch.cpp handles the press, home_play_refills.cpp
// brings cards in and home_play_unlimited.cpp gives the free pack and shows unlimited time.
class HomePlayManager : public HomeInteractorComponent {
 public:
  static constexpr int MIX_ANIMATION_DURATION = 1600;  // Milliseconds.

  // The home lock makes it interactable or not.
  Ref<Button> playButtonEventTrigger;
  Ref<NextCardsPackManager> nextCardsPackManager;
  Ref<HomeRewardsAnimationView> homeRewardsAnimationView;

  bool IsEmptyState() const { return _isEmptyState; }
  bool IsUnlimited() const { return _isUnlimited; }
  bool IsNewPackOnboardingPending() const;

  void InitComponent() override;
  void UpdateByPartiesMode() override;
  void ExecuteHomeAction() override;

  // Redraws from the profile. `onPlay` leaves out the card about to be spent; `forceUpdate` drops
  // the unlimited look even if its timer has a moment left.
  void CheckCardsAndAdjustStatus(bool onPlay = false, bool forceUpdate = false);
  // Shows or hides the count and the tier button.
  void ToggleOnTopPackComponents(bool isOn);
  void SetCardBack(const std::string& sprite);
  void OnDcThemeSwitch(bool themeOn);
  // For the card back and the theme that the deck takes next: see `PlayDeckView::AskAheadForLook`.
  void AskAheadForLook(const std::string& cardBack, bool themeOn);
  void PickDifficultyImageOnCard(LEVEL_DIFFICULTY difficulty);
  void PlayIntroAnimation();
  void StopIntroAnimation();

  // The press, and the level that it starts.
  void OnPlayButtonDown();
  void OnPlayButtonUp();
  // The level's scene is up: the deck settles behind it.
  void OnGameSceneLoaded();
  // Starts a level without a card. -1 keeps the game's own level.
  void ForceStartGame(int gameId, int requiredLevel);
  void SetPlayOnBoarding(float delay);
  void CheckAndAdvancePlayOnboarding();
  // Presses are ignored from the first until the second, or until cards have arrived.
  void AnimationStarted() { _isAnimating = true; }
  void AnimationEnded() { _isAnimating = false; }

  // Refills.
  void OnPurchaseCardsPackButtonClicked();
  void OnNoNewPackWaiting();
  void OnRequestClaimNewPack();
  void OnPackOnboarding();
  Task<> OnNewPackAchieved(bool isPackManagerAction, bool isOnboarding);
  void OnNewGameUnlocked();
  Task<> PlayInfinityReward(int seconds);
  void SetEmptyToFullTrigger();
  Task<> AnimateEmptyToCardsAvailable();
  void PlayRewardHitAnimation();
  void PlayFastRewardHitAnimation();
  bool IsMixAnimationPlaying() const { return _isMixAnimationPlaying; }

 protected:
  void Build() override;
  void OnCreate() override;

 private:
  enum class Press { None, Held, Launched };

  // Lets the home settle before the deck's turn on it begins.
  static constexpr int kTurnDelayMs = 1000;

  int CardsHeld() const;
  bool WantsTurn() const { return _isPackRequested || _isFreePackOnboardingProcessing; }
  void SetData();
  void ShowPlayableDeck(bool onPlay, bool showsUnlimited);
  void ShowEmptyDeck();
  void ShowTimer(bool showsUnlimited);
  void ShowEmptyOffer();
  void TurnOffDifficultyImage();

  Task<> InitGameLoop();
  void AbandonLaunch();

  void WatchRefillAd();
  void StopWatchingAd();
  void AdFinished();
  void AdClosed();
  void BuyRefill();
  Task<> ClaimInstantNewCardsPack();
  Task<> AnimateCardsAchieving(bool wasEmpty);
  Task<> PlayCardMixAnimation();
  void AdjustVisualAfterMixAnimation();
  void RestorePressTrigger();
  void PlayHit(const std::string& emptyState, const std::string& playableState);

  Task<> StartFreePackOnboarding();
  void CloseFreePackOnboarding();
  void OnFreeInfinityOnboardingClicked();
  Task<> ClaimInfinityCardsReward();
  void OnFreePackOnboardingDone();

  Ref<PlayDeckView> _view;
  Ref<FlippingGamesCard> _startGameAnimController;
  Ref<MultiplierHomeManager> _multiplierContainer;
  Ref<Node> _handAnim, _onboardingPanel;
  Press _press = Press::None;
  bool _isEmptyState = false;
  bool _isUnlimited = false;
  bool _isAnimating = false;
  bool _adButtonIsOn = false;
  bool _isEmptyPackAnimation = false;
  bool _isMixAnimationPlaying = false;
  bool _isPackRequested = false;
  bool _isFreePackOnboardingProcessing = false;
};

}  // namespace mm
