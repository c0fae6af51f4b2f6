/*
 * Opens the fans screen from the home's button and gives the home back when the screen has closed.
 * SetFansOnboarding marks the tour's step as held and puts a hand on the button; OpenFans removes
 * the hand, but the hold stays until OnFansClosed or an overtaken step reaches EndOnboardingStep.
 * The hand and the hold are therefore separate fields: a hold without a hand means that the player
 * has already followed the hand, or that the step had nothing left to show.
 */
#include "meta/parties/fans_screen/home_fans_manager.h"

#include "home/interactors/home_interactors_manager.h"
#include "home/interactors/home_interactors_onboarding_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"
#include "meta/events/home/home_tournaments_manager.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "meta/parties/fans_screen/fans_screen_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/parties/view/party_manager.h"

namespace mm {
namespace {

// Long enough for the envelope of the second party to have gone.
constexpr float kOnboardingEndDelay = 6.5f;

}  // namespace

void HomeFansManager::Build() {
  fansButton = Add<PartyHomeButton>("Fans", "fans/guests", kit::Blue);
  fansButton->SetName("FansButton");
  fansButton->OnClick([this] { OpenFans(); });
  _fansIntroAnimation = Make<Animator>();
  _fansIntroAnimation
      ->Define("fansButton_intro", Clip(1).Scale(*fansButton, kit::PulseKeys(0, 1, 0.12f)).Loop())
      .Define("fansButton_idle", Clip().Scale(*fansButton, {{0, 1}}));
}

HomeManager& HomeFansManager::Home() const { return *Find<HomeManager>(); }

void HomeFansManager::OpenFans() {
  if (!Home().CanShowPopupOnHome()) return;
  // The hand decides the road: without it the request goes through the home's own popup opening,
  // with it the popup is shown directly.
  if (!_fansOnboardingHandAnim) {
    Home().OpenHomePopup(FansScreenManager::kSceneName);
    return;
  }
  // The onboarding step holds the home's turn, so the screen cannot wait for one.
  Home().IsHomePopupsOpen = true;
  const auto mainScene = Find<MainSceneManager>();
  // The field is emptied as the hand is handed over, so a hand found there when the screen closes
  // must be a newer one.
  mainScene->DestroyHandAnim(std::exchange(_fansOnboardingHandAnim, nullptr));
  mainScene->popupsManager->ShowPopup(FansScreenManager::kSceneName);
}

void HomeFansManager::OpenFansWithIntro(bool isOnboarding) {
  Home().OpenHomePopup(FansScreenManager::kSceneName,
                       {this, [this, isOnboarding] {
                          if (isOnboarding) Find<FansScreenManager>()->ShowIntroMessage();
                        }});
  StopIntroButtonAnimation();
}

void HomeFansManager::ShowIntroButtonAnimation() { _fansIntroAnimation->Play("fansButton_intro"); }

void HomeFansManager::StopIntroButtonAnimation() { _fansIntroAnimation->Play("fansButton_idle"); }

void HomeFansManager::AdjustNumOfFansNotifications() {
  const auto& fans = Get<PartyFansManager>();
  // A newly started league outranks the count, so with five notifications and a new league the
  // button shows the alert and not the 5.
  if (fans.GetNewLeagueStartedIcon()) {
    fansButton->ShowAlert();
  } else if (fans.GetIconBadgeCount() > 0) {
    fansButton->ShowCount(fans.GetIconBadgeCount());
  } else {
    fansButton->HideBadge();
  }
}

bool HomeFansManager::IsFansOnboardingStep() const {
  const int step = Get<PartyFansManager>().GetFansOnboardingStatus();
  return step == FANS_ONBOARDING::UNLOCK_FANS || step == FANS_ONBOARDING::START_PARTY ||
         step == FANS_ONBOARDING::COLLECT_GUESTS;
}

void HomeFansManager::SetFansOnboarding() {
  // Set before the check below, since EndOnboardingStep does nothing unless the step is held.
  _holdsOnboardingStep = true;
  // The tour may have moved on while this step waited for its turn.
  if (!IsFansOnboardingStep()) {
    After(0, [this] { EndOnboardingStep(); });
    return;
  }
  // A repeated call while the hand is up keeps that hand, so the home is not locked a second time.
  if (_fansOnboardingHandAnim) return;
  _fansOnboardingHandAnim = Find<MainSceneManager>()->InstantiateHandAnimAndLockHome(
      HandAnimationTransform(), HomeMainPopupType::Fans);
}

void HomeFansManager::EndOnboardingStep() {
  // Clearing the flag as it is read makes a second call harmless: the onboarding is reported done
  // once for each hold.
  if (!std::exchange(_holdsOnboardingStep, false)) return;
  Find<MainSceneManager>()->DestroyHandAnim(std::exchange(_fansOnboardingHandAnim, nullptr));
  const auto onboarding = Home().homeInteractorsManager->homeInteractorsOnboardingManager;
  if (onboarding->isOnboardingInProccess()) onboarding->OnOnboardingDone();
}

Task<> HomeFansManager::OnFansClosed() {
  Pictures().ReleaseUnused();
  // Undoes the flag that OpenFans sets itself on the onboarding road.
  Home().IsHomePopupsOpen = false;
  Home().homeTournamentsManager->UpdateTournamentsData(true, false);
  if (!_holdsOnboardingStep) co_return;
  // Up to the second party the step is held for another 6.5 seconds; for later parties it ends at
  // once. The state is checked again below because it may change during the wait.
  if (Home().partyManager->CurrentPartyId() <= kSecondPartyId) {
    co_await WaitSeconds(kOnboardingEndDelay);
  }
  // A new hand, or a new visit, belongs to the next step of the tour.
  if (!_fansOnboardingHandAnim && !Find<FansScreenManager>()) EndOnboardingStep();
}

}  // namespace mm
