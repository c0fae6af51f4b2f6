/*
 * Runs one event's button on the home, from the event's data to the popup a tap opens. The button
 * keeps the event's id and looks the event up when it needs it, so a lookup can come back null.
 * SetTournamentData stores that id and starts the first update; later updates come from
 * UpdateTournamentData, also when the countdown ends. Each update settles appearance, mania prize,
 * rank and then timer or finished label. Taps go through OnButtonPressed, which picks the intro,
 * the event's screen or the info poster. Popup callbacks fetch the event again once their scene
 * has loaded.
 */
#include "meta/events/home/tournament_container_manager.h"

#include <exception>

#include "cards/rewards/claim_flows.h"
#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "home/audio/haptics_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/effects/flying_effect_view.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "home/timers/timer_remainning_time.h"
#include "home/widgets/appearing_icon.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "meta/events/home/home_tournaments_manager.h"
#include "meta/events/info/events_info_manager.h"
#include "meta/events/leaderboard_screen/events_leaderboard.h"
#include "meta/events/mania/milestone_event_manager.h"
#include "meta/events/messages/tournament_container_message_view.h"
#include "meta/events/teams/team_event_manager.h"
#include "meta/events/tournaments/tournament_manager.h"

namespace mm {
namespace {

constexpr int kNewBadgeDelayMs = 1000;
// Matches the half-second length of the icon_collect clip that BuildClips defines; a shorter wait
// would cut the clip off with icon_idle.
constexpr int kCollectAnimationMs = 500;
constexpr int kShowIconDelayMs = 300;
constexpr int kBubbleMs = 2300;
constexpr Vec2 kOnboardingHandAt{-69, 12};
constexpr char kRewardMania[] = "Reward Mania";
// By the event's type, for tools that look for one of the buttons.
constexpr std::string_view kButtonNames[] = {"VipEvent", "RegularEvent", "TeamEvent", "ManiaEvent"};

TournamentManager& Events(const Object& context) {
  return *context.Get<DataManager>().tournamentInstance;
}

// A case-sensitive search within the event's name: "Reward Mania 2" matches, "reward mania" does
// not. The answer decides which popup a mania event opens, so renaming such an event changes its
// screen.
bool IsRewardMania(const Tournament& tournament) {
  return tournament.name.find(kRewardMania) != std::string::npos;
}

}  // namespace

// Looked up on every call instead of kept, so code that resumes after a wait or a popup's loading
// sees the current event. Callers have to check for null.
TournamentPtr TournamentContainerManager::TournamentData() const {
  return Events(*this).GetTournamentById(_tournamentId);
}

void TournamentContainerManager::OnCreate() {
  HomeManager& home = *Find<HomeManager>();
  home.buttonsToLock.push_back(*tournamentBtn);
  // A button made while the home is locked was not in buttonsToLock when the lock fell, so it
  // takes over the lock's state here.
  tournamentBtn->SetInteractable(!home.IsHomeInteractionLocked());
  // When the countdown runs out, the whole update runs again, which is how the button moves on to
  // its finished look.
  tournamentTimer->OnTimerEnded.Subscribe(*this, [this] { UpdateTournamentData(); });
  tournamentTimer->SetActive(false);
}

// Takes the button off the home's lock list, so that the list keeps no entry for a destroyed
// button. Entries that are already null go in the same pass. The home itself may be gone by now,
// hence the check.
void TournamentContainerManager::OnDestroy() {
  if (const Ref<HomeManager> home = Find<HomeManager>()) {
    std::erase_if(home->buttonsToLock, [this](const Ref<Button>& button) {
      return !button || button.Get() == tournamentBtn.Get();
    });
  }
}

void TournamentContainerManager::SetTournamentData(const Tournament& tournament) {
  // The id has to be set before UpdateTournamentData below, which finds the event by it.
  _tournamentId = tournament.tournament_id;
  const bool isLadder = tournament.IsMania() && !IsRewardMania(tournament);
  // The type's numeric value is the index, so kButtonNames must follow the order of
  // TOURNAMENT_TYPE. A mania event takes "ManiaEvent" only if its name marks it as a Reward Mania;
  // the others become "LadderEvent".
  SetName(std::string(isLadder ? "LadderEvent" : kButtonNames[static_cast<int>(tournament.type)]));
  const AssetDownloader& pictures = Get<AssetDownloader>();
  tournamentIcon->SetSprite(pictures.GetAssetFromResources(tournament.assets.HomeIcon, true));
  _tournamentsFlyingReward = pictures.GetAssetFromResources(tournament.assets.GoalIcon, true);
  UpdateTournamentData();
}

// A button that cannot be brought up to date keeps its look; the others go on.
void TournamentContainerManager::UpdateTournamentData() {
  const TournamentPtr tournament = TournamentData();
  if (!tournament) return;
  // The steps finished before an exception stay applied and the rest are skipped: if AdjustRank
  // throws, the timer and the badge keep their previous state.
  try {
    TryUpdateTournamentData(*tournament);
  } catch (const std::exception& error) {
    AppLog::ToFirebase(*this, error);
  }
}

void TournamentContainerManager::TryUpdateTournamentData(const Tournament& tournament) {
  // Must come before AdjustByState, which reads the flag to choose between the badge and the
  // countdown.
  _isNew = tournament.isNew;
  HandleIconAppearance(tournament);
  if (tournament.IsMania()) CheckManiaReward(tournament);
  AdjustRank(tournament);
  AdjustByState(tournament);
}

void TournamentContainerManager::HandleIconAppearance(const Tournament& tournament) {
  if (tournament.shownInHome) return _appearingIcon->ShowIconImmediately();
  // The event is marked as shown before the entrance starts, so that later updates take the
  // immediate path above instead of repeating the sound and the animation.
  Events(*this).SetShownTournamentInHome(_tournamentId);
  Get<SFXManager>().PlayEffect("events/discoball_hit");
  _appearingIcon->ShowIconWithAnimation();
}

// Asks for the prize popup once an active mania event has reached its target. With a target of 10,
// a progress of 9 returns early, while 10 or more starts the pulse and asks for the popup. An
// event without mania data or without a target is left alone.
void TournamentContainerManager::CheckManiaReward(const Tournament& tournament) {
  if (!tournament.IsActive() || !tournament.mania) return;
  const std::optional<int> target = tournament.mania->TargetOf(tournament.mania->maniaId);
  if (!target || tournament.mania->currentProgress < *target) return;
  _containerAnimation->Play("icon_preclaim");
  HomeInteractorsManager& interactors = *Find<HomeManager>()->homeInteractorsManager;
  if (IsRewardMania(tournament)) return interactors.AskShowPopup("RewardsManiaPopupScene");
  interactors.AskShowPopup("MilestoneEvent",
                           {this, [this] {
                              if (const TournamentPtr event = TournamentData())
                                Find<MilestoneEventManager>()->SetEventData(event);
                            }});
}

void TournamentContainerManager::AdjustRank(const Tournament& tournament) {
  // Both a missing rank and a rank of 0 count as unranked and hide the panel.
  const bool ranked = tournament.rank && *tournament.rank >= 1;
  rankPanel->SetActive(ranked);
  if (ranked) {
    rankText->SetText(std::to_string(*tournament.rank) +
                      WexaMain::GetSuffixStringByRank(*tournament.rank));
  }
}

// Finished wins over new: a finished event shows its label even if it was never tapped. A new
// event that still runs gets no countdown here; HandleNewTournamentClicked starts it after the
// first tap.
void TournamentContainerManager::AdjustByState(const Tournament& tournament) {
  if (tournament.status == TOURNAMENT_STATUS::FINISHED) {
    OnTournamentFinished(tournament);
  } else if (!_isNew) {
    AdjustTimer(tournament);
  }
  newBadge->SetActive(_isNew);
}

// Shows either the countdown or the finished label, as both sit in the same place. With no time
// left the label appears even if the status is not FINISHED yet.
void TournamentContainerManager::AdjustTimer(const Tournament& tournament) {
  const bool running = tournament.duration_left > 0;
  tournamentTimer->SetActive(running);
  finishedText->SetActive(!running);
  if (running) tournamentTimer->StartTimer(tournament.duration_left);
}

void TournamentContainerManager::OnTournamentFinished(const Tournament& tournament) {
  // Tells a pending HandleNewTournamentClicked not to bring the countdown back over the finished
  // label.
  _isFinished = true;
  tournamentTimer->SetActive(false);
  finishedText->SetActive(true);
  TournamentManager& events = Events(*this);
  // Without reward data there is nothing to show, so the event is claimed at once and the
  // listeners of FinishedWithNoPrize are told. With reward data, the claim waits until the prize's
  // popup has loaded.
  if (!events.GetRewardData(_tournamentId)) {
    events.ClaimTournamentReward(_tournamentId);
    return FinishedWithNoPrize.Raise();
  }
  HomeInteractorsManager& interactors = *Find<HomeManager>()->homeInteractorsManager;
  switch (tournament.type) {
    case TOURNAMENT_TYPE::VIP:
    case TOURNAMENT_TYPE::REGULAR:
      _containerAnimation->Play("icon_preclaim");
      return interactors.AskShowPopup("EventsSceneLeaderboard",
                                      {this, [this] { OnEventWinLoaded(); }});
    case TOURNAMENT_TYPE::TEAMS:
      _containerAnimation->Play("icon_preclaim");
      return interactors.AskShowPopup("TeamEventScene", {this, [this] { OnTeamEventWinLoaded(); }});
    // Mania prizes are asked for by CheckManiaReward, not here.
    case TOURNAMENT_TYPE::MANIA:
      return;
  }
}

void TournamentContainerManager::OnEventWinLoaded() {
  if (const TournamentPtr event = TournamentData()) {
    // The screen gets its event before the claim and the refresh, while the event can still be
    // found by its id. If the event is already gone, nothing is claimed.
    Find<EventsLeaderboard>()->SetEventData(event);
    ClaimAndRefresh();
  }
}

void TournamentContainerManager::OnTeamEventWinLoaded() {
  if (const TournamentPtr event = TournamentData()) {
    Find<TeamEventManager>()->SetTeamEventData(event);
    ClaimAndRefresh();
  }
}

void TournamentContainerManager::ClaimAndRefresh() {
  Events(*this).ClaimTournamentReward(_tournamentId);
  Find<HomeManager>()->homeTournamentsManager->UpdateTournamentsData(false, false);
}

// Finishes about 800 ms after it starts: the 300 ms delay, then the 500 ms bounce.
Task<> TournamentContainerManager::ShowIconWithAnimation() {
  co_await WaitMs(kShowIconDelayMs);
  co_await AnimateContainerScale();
}

Task<> TournamentContainerManager::AnimateContainerScale() {
  _containerAnimation->Play("icon_collect");
  co_await WaitMs(kCollectAnimationMs);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  // Puts the face back at its normal scale; icon_preclaim loops and has no end of its own.
  _containerAnimation->Play("icon_idle");
}

void TournamentContainerManager::ShowMessageBubble(TOURNAMENT_MESSAGE messageType) {
  const bool isSmall = messageType == TOURNAMENT_MESSAGE::TOP_PLACE;
  auto& bubble = Placed(
      Add<TournamentContainerMessageView>(isSmall ? TournamentContainerMessageView::kSmallWidth
                                                  : TournamentContainerMessageView::kBigWidth),
      {.anchor = Anchor::Right, .at = {10, 20}, .pivot = Anchor::Left});
  // Above the home and its bars, under any popup that opens while it shows.
  bubble.SetSortOrder(kit::Order::Popup - 1);
  bubble.ShowMessage(TournamentData().get(), messageType);
  // DestroyAfter is given seconds, so 2300 ms become 2.3.
  bubble.DestroyAfter(kBubbleMs / 1000.0f);
}

Task<> TournamentContainerManager::OnTournamentRewardTask(float delayMs) {
  co_await WaitMs(static_cast<int>(delayMs));
  auto& flight = Add<GlowedFlyingRewardEffectView>();
  // The bounce is handed to the flight as a callback, while the card check below follows as soon
  // as the flight has been started, without waiting for it.
  flight.SetAndShowReward(_tournamentsFlyingReward, *_rewardOriginPosition,
                          {this, [this] { AnimateContainerScale(); }});
  if (const TournamentPtr event = TournamentData()) CheckAndShowTournamentCardCollection(*event);
}

void TournamentContainerManager::CheckAndShowTournamentCardCollection(
    const Tournament& tournament) {
  // Only events with a collectable show a card. The source counts from one and the pictures from
  // zero, so a source of 5 gives "card_4".
  if (!tournament.collectable) return;
  const std::string card =
      "RoruziZeriz/cards/card_" + std::to_string(tournament.collectable->source - 1);
  Make<ClaimNewCardsFlow>(card, 1, false, false);
}

void TournamentContainerManager::AdjustForOnboarding() {
  MainSceneManager& scene = *Find<MainSceneManager>();
  Node& hand =
      scene.InstantiateHandAnimAndLockHome(*_handAnimPosTr, HomeMainPopupType::Tournaments, 1);
  hand.SetPosition(kOnboardingHandAt);
  _onboardingHandAnim = hand;
  _isOnboarding = true;
  // Has to follow the call that locks the home: this button is on the lock list too, yet it is the
  // one the player must tap.
  tournamentBtn->SetInteractable(true);
}

void TournamentContainerManager::EndOnboarding() {
  _isOnboarding = false;
  if (_onboardingHandAnim) _onboardingHandAnim->Destroy();
}

void TournamentContainerManager::OnButtonPressed() {
  const TournamentPtr tournament = TournamentData();
  HomeManager& home = *Find<HomeManager>();
  // Checked before anything changes, so a tap that the home cannot serve leaves the badge and the
  // onboarding as they are.
  if (!tournament || !home.CanShowPopupOnHome()) return;
  // Not awaited: the popup opens without waiting for the badge's one-second delay.
  if (_isNew) HandleNewTournamentClicked();
  if (!tournament->showIntro) {
    // The onboarding hand points at this button; a tap on it ends the step, intro or not.
    if (_isOnboarding) {
      EndOnboarding();
      OnboardingTapped.Raise();
    }
    return ShowTournament(*tournament);
  }
  if (tournament->type != TOURNAMENT_TYPE::TEAMS) {
    // The intro lies over the home, which takes no other popup until it closes.
    home.IsHomePopupsOpen = true;
    EndOnboarding();
    return OpenIntro.Raise(*tournament);
  }
  // A team event has no intro poster. Its onboarding ends here, and the tap goes on to the team
  // screen or, while the score is below 1, to the info poster.
  EndOnboarding();
  TeamEventOnboardingDone.Raise();
  CheckForInfoScreen(tournament->score, "TeamEventScene",
                     {this, [this] {
                        if (const TournamentPtr event = TournamentData())
                          Find<TeamEventManager>()->SetTeamEventData(event);
                      }});
}

Task<> TournamentContainerManager::HandleNewTournamentClicked() {
  // The next update copies isNew from the event again, so clearing the local flag alone would not
  // be enough; the manager has to know of the tap as well.
  Events(*this).NewEventClicked(_tournamentId);
  _isNew = false;
  co_await WaitMs(kNewBadgeDelayMs);
  newBadge->SetActive(false);
  // During the wait the event may have gone or finished, so both are checked before the countdown
  // takes the badge's turn.
  if (const TournamentPtr tournament = TournamentData(); tournament && !_isFinished) {
    AdjustTimer(*tournament);
  }
}

// What counts as having taken part depends on the type: the rank for VIP and regular events, the
// score for team events and Reward Mania. The other mania events skip that check and open their
// milestones directly.
void TournamentContainerManager::ShowTournament(const Tournament& tournament) {
  switch (tournament.type) {
    case TOURNAMENT_TYPE::VIP:
    case TOURNAMENT_TYPE::REGULAR:
      return CheckForInfoScreen(tournament.rank, "EventsSceneLeaderboard",
                                {this, [this] {
                                   if (const TournamentPtr event = TournamentData())
                                     Find<EventsLeaderboard>()->SetEventData(event);
                                 }});
    case TOURNAMENT_TYPE::TEAMS:
      return CheckForInfoScreen(tournament.score, "TeamEventScene",
                                {this, [this] {
                                   if (const TournamentPtr event = TournamentData())
                                     Find<TeamEventManager>()->SetTeamEventData(event);
                                 }});
    case TOURNAMENT_TYPE::MANIA:
      if (IsRewardMania(tournament)) {
        return CheckForInfoScreen(tournament.score, "RewardsManiaPopupScene", {});
      }
      AskPopup("MilestoneEvent", {this, [this] {
                                    if (const TournamentPtr event = TournamentData())
                                      Find<MilestoneEventManager>()->SetEventData(event);
                                  }});
      return;
  }
}

// Sends a player who has not taken part yet to the info poster first. A value of 3 opens sceneName
// with its callback; null or 0 opens "EventsInfoScene", and the callback passed in is dropped,
// since it would fill a scene that is not there.
void TournamentContainerManager::CheckForInfoScreen(std::optional<int> value,
                                                    const std::string& sceneName,
                                                    Callback<> loaded) {
  if (value && *value >= 1) {
    AskPopup(sceneName, std::move(loaded));
  } else {
    AskPopup("EventsInfoScene", {this, [this] { OnEventsInfoPopupLoaded(); }});
  }
}

void TournamentContainerManager::OnEventsInfoPopupLoaded() {
  if (const TournamentPtr event = TournamentData()) {
    // False because this poster is not part of the onboarding, so closing it does not raise
    // OnboardingClosed.
    Find<EventsInfoManager>()->SetData(event, false);
  }
}

// The home takes no other popup while this one is open; a request that the busy queue drops
// leaves the home free.
bool TournamentContainerManager::AskPopup(const std::string& sceneName, Callback<> loaded) {
  return Find<HomeManager>()->OpenHomePopup(sceneName, std::move(loaded));
}

}  // namespace mm
