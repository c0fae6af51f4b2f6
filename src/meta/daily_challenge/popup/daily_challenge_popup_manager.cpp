/*
 * Shows the challenge in one of four views, chosen by its status, and closes itself as a timed
 * sequence. SetDcData must come first, as it brings the challenge, the streak and the timers that
 * ShowStateOf works with. After that, a change of state in the data manager may switch the view,
 * while the end of the running timer closes the popup. CloseScene starts the fade and the closing
 * routine, which tells the listeners, waits, clears the events and then hides the scene.
 */
#include "meta/daily_challenge/popup/daily_challenge_popup_manager.h"

#include "core/data/data_manager.h"
#include "core/settings/daily_challenge.h"
#include "home/audio/sfx_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/screen/home_manager.h"
#include "home/timers/count_down_timer.h"
#include "kit/kit.h"
#include "meta/daily_challenge/popup/dc_popup_states.h"
#include "meta/daily_challenge/popup/dc_reward_screen.h"

namespace mm {
namespace {

using namespace DAILY_CHALLENGE_STATUS;

constexpr float kBackgroundFadeSeconds = 0.5f;
// Twice the length of the background's fade, so the fade is over before the scene goes.
constexpr int kClosingMs = 1000;
constexpr Vec2 kStatesSize{900, 980};

}  // namespace

void DailyChallengePopupManager::Build() {
  mainBgImage = kit::Fill(Root(), "DailyChallengeBackground");
  auto& popup = kit::Popup(
      Root(), {.title = "Daily Challenge", .onClose = [this] { CloseScene(); }, .width = 980});
  // The frame alone: ToggleMainObject can hide it while the background and the reward screen, both
  // set on the root, stay.
  mainObject = popup.Frame();
  auto& states = kit::Group(popup, {.width = kStatesSize.x, .height = kStatesSize.y});
  const Spot hidden{.active = false};
  readyState = Placed(states.Add<DcReadyState>(), hidden);
  runningState = Placed(states.Add<DcRunningState>(), hidden);
  winState = Placed(states.Add<DcWinState>(), hidden);
  failState = Placed(states.Add<DcFailState>(), hidden);
  _rewardScreen = Placed(Root().Add<DcRewardScreen>(), {.name = "DcRewardScreen", .active = false});
}

void DailyChallengePopupManager::OnCreate() {
  // Changes may arrive from here on, even before SetDcData; OnServiceStateChanged ignores those.
  Get<DataManager>().DailyChallengeStateChanged.Subscribe(
      *this, &DailyChallengePopupManager::OnServiceStateChanged);
}

void DailyChallengePopupManager::SetDcData(const DailyChallenge& dailyChallenge,
                                           const DailyChallengeStreak& streak,
                                           CountDownTimer& timeToNextChallenge,
                                           CountDownTimer& timeToEndOfChallenge) {
  // Addresses and not copies, so later reads of the status see the current value. Both objects
  // must outlive the popup.
  _dailyChallenge = &dailyChallenge;
  _dailyChallengeStreak = &streak;
  _timeToNextChallengeTimer = timeToNextChallenge;
  _timeToEndOfChallenge = timeToEndOfChallenge;
  ShowStateOf(dailyChallenge.GetStatus());
}

void DailyChallengePopupManager::ShowStateOf(int status) {
  for (const Ref<DcPopupState>& state :
       {Ref<DcPopupState>(readyState), Ref<DcPopupState>(runningState), Ref<DcPopupState>(winState),
        Ref<DcPopupState>(failState)}) {
    state->SetActive(false);
  }
  // Dropped before each choice, so that showing ONGOING again doesn't subscribe twice and no other
  // view is closed by this timer.
  _timeToEndOfChallenge->OnTimesUp.Unsubscribe(*this);
  switch (status) {
    case READY:
      currentState = readyState;
      readyState->SetStateData(*this);
      readyState->SetReadyStateData();
      break;
    case ONGOING:
      currentState = runningState;
      runningState->SetStateData(*this);
      runningState->SetRunningStateData(*_timeToEndOfChallenge,
                                        _dailyChallenge->GetTotalDuration());
      _timeToEndOfChallenge->OnTimesUp.Subscribe(*this,
                                                 &DailyChallengePopupManager::UpdateScreenData);
      break;
    case WIN:
      currentState = winState;
      kit::Rays(*mainBgImage, kit::Gold.top.WithAlpha(0.5f), {.width = 2400});
      winState->SetStateData(*this);
      winState->SetWinStateData();
      break;
    case FAIL:
      currentState = failState;
      failState->SetStateData(*this);
      failState->SetFailData();
      break;
    default:
      // A status that no view shows leaves the popup to be closed.
      currentState = nullptr;
      break;
  }
}

// Closes the popup when the challenge's time runs out, without changing the view first.
void DailyChallengePopupManager::UpdateScreenData() { CloseScene(); }

// The service may change the day or end the challenge while the popup is open, for instance on
// the return from the background; the popup then shows what the service holds.
void DailyChallengePopupManager::OnServiceStateChanged(int status) {
  // Nothing is switched during the closing, before the data has come, or after a status that has
  // no view.
  if (_isClosing || !_dailyChallenge || !currentState) return;
  if (currentState->Status() == status) return;
  // A challenge that ends while its running view is open closes the popup instead.
  if (currentState->Status() == ONGOING) return;
  ShowStateOf(status);
}

Task<> DailyChallengePopupManager::CloseScene() {
  // The exchange returns the old flag: the first call gets false and goes on, later ones get true
  // and stop. The close button and the timer can thus both ask without closing twice.
  if (std::exchange(_isClosing, true)) co_return;
  FadeOutBackground(kBackgroundFadeSeconds);
  if (currentState) currentState->CloseStateWithAnimation();
  // Not awaited, so the onboarding's event below needn't wait for the closing to end, when
  // OnPopupClosed would have cleared its subscribers.
  ClosingRoutine();
  if (OnOnboardingClose.HasSubscribers()) OnOnboardingClose.Raise();
}

Task<> DailyChallengePopupManager::ClosingRoutine() {
  Get<SFXManager>().PlayDcPopupDisappear();
  // Read before the wait, so listeners learn the status at the start of the closing; without data
  // it counts as not ongoing.
  const bool isOngoing = _dailyChallenge && _dailyChallenge->GetStatus() == ONGOING;
  OnClosedAfterChallengeEnded.Raise(isOngoing);
  co_await WaitMs(kClosingMs);
  kit::PopOut(Root());
  OnPopupClosed();
  Find<HomeInteractorsManager>()->HidePopup(kSceneName);
}

// Runs before the scene goes, since a callback of the scene would go with it.
void DailyChallengePopupManager::OnPopupClosed() {
  if (const auto home = Find<HomeManager>()) home->IsHomePopupsOpen = false;
  // The timer is handed in from outside and may run on after the popup. It is null if the data
  // never came.
  if (_timeToEndOfChallenge) _timeToEndOfChallenge->OnTimesUp.Unsubscribe(*this);
  OnClosedAfterChallengeEnded.Clear();
  OnOpenedAfterChallengeEnded.Clear();
  OnClaimRewardClicked.Clear();
  OnOnboardingClose.Clear();
}

void DailyChallengePopupManager::ToggleMainObject(bool toShow) { mainObject->SetActive(toShow); }

void DailyChallengePopupManager::FadeOutBackground(float seconds) {
  Animate(*mainBgImage).FadeTo(0, seconds);
}

void DailyChallengePopupManager::OnStateOpenedAfterDcEnd() {
  OnOpenedAfterChallengeEnded.Raise();
  // Cleared after the raise, so a second call reaches none of the same listeners.
  OnOpenedAfterChallengeEnded.Clear();
}

}  // namespace mm
