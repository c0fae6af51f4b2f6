/*
 * Builds the friends tab's locked look and plays a two-step introduction over it. OnStart
 * subscribes to the home onboarding, whose event leads through StartOnboarding to a home turn, and
 * ExecuteHomeAction then begins step one. OnClick carries both taps: the first moves to step two,
 * the second claims the sample gift. After a pause OnOnboardingDone records the completion, gives
 * the home turn back and removes the component.
 */
#include "social/screen/friends_zone_onboarding_manager.h"

#include <stdexcept>

#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "home/interactors/home_interactors_onboarding_manager.h"
#include "home/interactors/unlocking_features_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/main_scene/tab_header_view.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"
#include "social/panels/gift_panel_view.h"

namespace mm {
namespace {

constexpr float kMainContainerLife = 1.0f;
constexpr float kComponentLife = 0.5f;
// The middle of the feed's first card, under the tab's title and the suggestions headline.
constexpr float kSampleGiftTop = 706;
// The dialog's middle, measured from the top like the sample gift, so that on a tall screen it
// stays as near the gift that it speaks of.
constexpr float kDialogTop = 1120;

// Who the sample gift comes from: a friend to be, not a player of the backend.
SocialUser SampleSender() {
  SocialUser sender;
  sender.userId = 2;
  sender.name = "Mia";
  sender.badgeId = 3;
  sender.countryIso = "US";
  return sender;
}

}  // namespace

void FriendsZoneOnboardingManager::Build() {
  Stretch();
  // Below the tab's title bar, which every tab shows.
  _lockStatePanel = kit::Fill(*this, "FriendsZoneLocked");
  _lockStatePanel->Stretch({.top = TabHeaderView::kHeight});
  kit::NightBackdrop(*_lockStatePanel);
  Node& card = kit::FramedPanel(*_lockStatePanel, {.at = {0, -80}, .width = 880, .height = 560});
  kit::Picture(card, "icons/lock", {.at = {0, 300}, .width = 200});
  kit::Label(card, "Friends open soon!", kit::InkText(62), {.at = {0, 110}});
  kit::Label(card, "Swap cards and challenge friends to a game.", kit::BodyText(44),
             {.at = {0, 10}, .width = 760});
  // Only a first text: ToggleLockedState writes the real unlock level when it locks the tab.
  _unlockText = kit::TitlePlate(card, "Level 1", kit::Pink, {.at = {0, -150}, .width = 520});

  _mainContainer = kit::Fill(*this, "FriendsZoneOnboarding");
  _mainContainer->SetActive(false);
  _blurContainer = kit::Fill(*_mainContainer);
  kit::Dimmer(*_blurContainer);
  // From a top anchor a negative y leads down. The gift hangs 706 units below the top and the
  // dialog 1120, so they stay 414 apart on a screen of any height.
  _giftsLists = kit::Group(*_mainContainer, {.anchor = Anchor::Top, .at = {0, -kSampleGiftTop}});
  _giftAnimParent = kit::Group(*_mainContainer, {.anchor = Anchor::BottomLeft, .at = {110, 120}});
  _blackBgImage = kit::Picture(*_mainContainer, "kit/panel_plain", {});
  // Negative margins carry the backdrop 100 units past each edge of its parent.
  _blackBgImage->Stretch({-100, -100, -100, -100});
  _blackBgImage->SetColor(kit::kDimmer);
  _blackBgImage->SetTouchable(true);
  _dialogContainer = kit::Group(*_mainContainer, {.anchor = Anchor::Top, .at = {0, -kDialogTop}});
  _firstStepContainer = &_dialogContainer->Add<kit::SpeechBubble>(
      "Friends send you cards as gifts!\nYou can send them some too.", kit::SpeechBubble::Tail::Up,
      860);
  _firstStepContainer->SetName("FriendsZoneDialogOne");
  _secondStepContainer = &_dialogContainer->Add<kit::SpeechBubble>(
      "Tap the gift to collect your card!", kit::SpeechBubble::Tail::Up, 860);
  _secondStepContainer->SetActive(false);
  // Added last and stretched, so it lies over the rest of the container and a tap anywhere moves
  // step one on. It stays disabled until step one has been up for its set time.
  _stepsButton = Placed(_mainContainer->Add<Button>(), {.name = "FriendsZoneNextButton"});
  _stepsButton->Stretch();
  _stepsButton->OnClick([this] { OnClick(); });
  _stepsButton->SetInteractable(false);
}

void FriendsZoneOnboardingManager::OnCreate() {
  _priority = SOCIAL_ONBOARDING;
  // A tab that is still locked keeps its locked look, however it was marked.
  if (CompletedOnboarding() && Get<DataManager>().IsFeatureUnlocked(FEATURES::FRIENDZONE)) {
    return DestroyOnboarding();
  }
  // Build gave the backdrop the dimmer's colour. It stays invisible until step two raises the
  // alpha.
  SetBackdropAlpha(0);
}

// The home exists only once the main scene has made all its pages.
void FriendsZoneOnboardingManager::OnStart() {
  const bool isUnlocked = Find<HomeManager>()->unlockingFeaturesManager->IsFriendsZoneUnlocked();
  ToggleLockedState(!isUnlocked);
  if (_headerCtaContainer) _headerCtaContainer->SetActive(isUnlocked);
  // Destruction begun in OnCreate is delayed, so a finished component can still get here. It must
  // not subscribe or join the home's list.
  if (_isFinished) return;
  Find<HomeInteractorsOnboardingManager>()->FriendsZoneOnboarding.Subscribe(
      *this, &FriendsZoneOnboardingManager::StartOnboarding);
  _isRegistered = true;
  AddToHomesInteractorsList();
  Home().AddDefaultTimedInteractor(*this);
  InitComponent();
}

// It takes no turn of its own: the home onboarding asks for one.
void FriendsZoneOnboardingManager::InitComponent() {
  DoneProccessingWithNoAction();
  HomeInteractorComponent::InitComponent();
}

void FriendsZoneOnboardingManager::OnDestroy() {
  OnboardingDataStep.Clear();
  // Only a component that OnStart added to the home's list goes through the base's teardown.
  if (_isRegistered) HomeInteractorComponent::OnDestroy();
}

bool FriendsZoneOnboardingManager::CompletedOnboarding() const {
  const auto row = Get<DataManager>().progressionManager->GetLevelByFeatureId(FEATURES::FRIENDZONE);
  // A missing row counts as not completed.
  return row && row->isOnBoardingComplete;
}

void FriendsZoneOnboardingManager::ToggleLockedState(bool toLock) {
  // The panel may already be gone: DestroyOnboarding removes it at once, but this component only
  // half a second later.
  if (!_lockStatePanel) return;
  if (toLock) {
    _unlockText->SetText(
        "Level " + std::to_string(Get<DataManager>().GetFeatureUnlockLevel(FEATURES::FRIENDZONE)));
  }
  _lockStatePanel->SetActive(toLock);
}

// The turn plays over the friends tab, to which the home onboarding has just moved.
void FriendsZoneOnboardingManager::StartOnboarding() {
  _stepsButton->SetInteractable(false);
  RequestHomeAction(false);
  // Without this, a repeated event would ask for a second turn.
  Find<HomeInteractorsOnboardingManager>()->FriendsZoneOnboarding.Unsubscribe(*this);
}

void FriendsZoneOnboardingManager::ExecuteHomeAction() {
  HomeInteractorComponent::ExecuteHomeAction();
  _step = OnOnboardingStepOne();
}

Task<> FriendsZoneOnboardingManager::OnOnboardingStepOne() {
  OnboardingDataStep.Raise(false);
  ToggleLockedState(false);
  _mainContainer->SetActive(true);
  _listedPanel = _giftsLists->Add<FriendsZoneGiftPanelView>();
  _listedPanel->SetFriendProfileData(SampleSender());
  _listedPanel->SetName("FriendsZoneSampleCard");
  _listedPanel->ShowPanel(false);
  // The sample's own collect button must not act, because OnClick alone moves the introduction on.
  _listedPanel->CollectButton().SetInteractable(false);
  _listedPanel->SetGiftAnimTarget(*_giftAnimParent);
  // For the first 1.5 seconds a tap does nothing, so the opening dialog cannot be skipped by
  // accident.
  co_await WaitMs(kStepOneMs);
  _stepsButton->SetInteractable(true);
}

void FriendsZoneOnboardingManager::OnClick() {
  switch (_currentState) {
    case OnboardingState::StepOne:
      // Step one enables the button as its last act, so its task has nothing left to do when it is
      // replaced here.
      _step = OnOnboardingStepTwo();
      return;
    case OnboardingState::StepTwo:
      // Unsubscribed before the claim, so that a second tap on the card cannot claim again.
      if (_collectButton) _collectButton->Clicked.Unsubscribe(*this);
      return OnOnboardingGiftClaimed();
  }
  throw std::out_of_range("FriendsZoneOnboardingManager: no such onboarding state");
}

Task<> FriendsZoneOnboardingManager::OnOnboardingStepTwo() {
  // Set before the new button exists, so that its click finds StepTwo and claims the gift.
  _currentState = OnboardingState::StepTwo;
  _stepsButton->SetInteractable(false);
  _stepsButton->SetActive(false);
  // This dimmer lies under the listed gift. The backdrop that takes over was added after the gift
  // and darkens it too.
  _blurContainer->SetActive(false);
  _firstStepContainer->SetActive(false);
  kit::PopIn(*_secondStepContainer);
  // A second copy of the card goes onto the backdrop, so that it stands out while the listed one
  // is dimmed below. Converting the listed card's global position into the backdrop's own
  // coordinates lays the copy exactly over it.
  _topHighlightedPanel = _listedPanel->Add<FriendsZoneGiftPanelView>();
  _topHighlightedPanel->SetFriendProfileData(SampleSender());
  _topHighlightedPanel->ShowPanel(false);
  _topHighlightedPanel->SetParent(*_blackBgImage, true);
  _topHighlightedPanel->SetPosition(_blackBgImage->ToLocal(_listedPanel->GlobalPosition()));
  _topHighlightedPanel->CollectButton().SetInteractable(false);
  SetBackdropAlpha(kBackdropAlpha);
  co_await WaitFrames();
  Node& collect = _topHighlightedPanel->CollectButton();
  _collectHandAnim = Find<MainSceneManager>()->InstantiateHandAnim(collect);
  _collectHandAnim->SetActive(true);
  // Stretched over the copy, so that a tap anywhere on the card counts, not just one on the
  // collect button that carries the hand.
  _collectButton = Placed(_topHighlightedPanel->Add<Button>(), {.name = "FriendsZoneSampleGift"});
  _collectButton->Stretch();
  _collectButton->Clicked.Subscribe(*this, &FriendsZoneOnboardingManager::OnClick);
}

void FriendsZoneOnboardingManager::OnOnboardingGiftClaimed() {
  if (_collectHandAnim) std::exchange(_collectHandAnim, {})->Destroy();
  _blackBgImage->SetActive(false);
  _dialogContainer->SetActive(false);
  if (_topHighlightedPanel) std::exchange(_topHighlightedPanel, {})->Destroy();
  // Moved out of the main container first, or the listed gift would vanish when that container is
  // switched off below.
  _listedPanel->SetParent(*this, true);
  _listedPanel->OnOnboardingClicked();
  _mainContainer->SetActive(false);
  // The home turn stays taken for these 3.5 seconds, since OnOnboardingDone is what resolves it.
  After(kDoneSeconds, [this] { OnOnboardingDone(); });
}

void FriendsZoneOnboardingManager::OnOnboardingDone() {
  OnboardingDataStep.Raise(true);
  if (_headerCtaContainer) _headerCtaContainer->SetActive(true);
  // CompletedOnboarding reads this mark, so the next time the tab is created unlocked, OnCreate
  // ends the introduction at once.
  Get<DataManager>().progressionManager->SetOnBoardingComplete(FEATURES::FRIENDZONE);
  HomeActionResolved();
  DestroyOnboarding();
}

void FriendsZoneOnboardingManager::OnBackdoorUnlock() {
  ToggleLockedState(false);
  DestroyOnboarding();
}

void FriendsZoneOnboardingManager::DestroyOnboarding() {
  _isFinished = true;
  if (_lockStatePanel) _lockStatePanel->Destroy();
  if (_mainContainer) _mainContainer->DestroyAfter(kMainContainerLife);
  DestroyAfter(kComponentLife);
}

// The backdrop's own colour only: the highlighted copy on it stays fully opaque.
void FriendsZoneOnboardingManager::SetBackdropAlpha(float alpha) {
  _blackBgImage->SetColor(kit::kDimmer.WithAlpha(alpha));
}

}  // namespace mm
