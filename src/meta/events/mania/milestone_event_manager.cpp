/*
 * Shows a three-step event ladder as a popup and hands a completed step over to the claim view.
 * Build makes the nodes and SetEventData fills them from one tournament, so it has to come after
 * Build. When the current step is due, ShowClaim takes the buttons away and two signals of the
 * claim view drive the rest: the start of its animation hides the popup's content, the end closes
 * the popup. Otherwise a button closes it through the same CloseScene.
 */
#include "meta/events/mania/milestone_event_manager.h"

#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/layout/safe_area.h"
#include "home/screen/home_manager.h"
#include "home/timers/count_down_timer.h"
#include "home/timers/count_down_timer_view.h"
#include "kit/kit.h"
#include "meta/events/claim/claim_event_reward.h"
#include "meta/events/mania/mania_reward_art.h"
#include "meta/events/tournaments/tournament_manager.h"

namespace mm {
namespace {

constexpr float kSlotPitch = 300;
constexpr float kSliderWidth = 230;
// The poster's head only: its medal and title. Its foot tells what the description under it says
// again, and would be too small to read in this popup.
constexpr Vec2 kPosterSize{860, 1147};
constexpr float kPosterHeadHeight = 600;
constexpr float kPosterCorner = 40;
constexpr float kPosterCountdownGap = 14;

}  // namespace

// A null event, one that isn't active and a step without a target count as not due, so callers may
// pass null. Reaching the target is enough: with a target of 50, progress 50 is due and 49 is not.
bool IsManiaClaimDue(const Tournament* tournament) {
  if (!tournament || !tournament->IsActive() || !tournament->mania) return false;
  const std::optional<int> target = tournament->mania->TargetOf(tournament->mania->maniaId);
  return target && tournament->mania->currentProgress >= *target;
}

void MilestoneReward::Build() {
  SetSize({240, 300});
  kit::Panel(*this, kit::Surface::White, {}).Stretch();
  _rewardImage = kit::Picture(*this, "icons/gift", {.at = {0, 40}, .width = 170, .height = 170});
  _check = kit::Picture(*this, "icons/check", {.at = {0, -100}, .width = 90, .active = false});
  _progress = kit::Panel(*this, kit::Surface::Dark, {.at = {0, -100}, .width = 210, .height = 73});
  _progressText = kit::Label(*_progress, "", kit::TitleText(36), {.width = 190});
}

// The step's place against the current reward's place picks the look: on a running event with
// place 2 current, step 1 gets the check mark, step 2 its progress over the target and step 3 the
// target alone. Without a current reward cur is 0, so steps from 1 up show just their target.
void MilestoneReward::SetRewardData(const Reward& reward, int maxProgress, int tournamentId) {
  if (const Sprite art = ManiaRewardArt(*this, reward); !art.empty()) _rewardImage->SetSprite(art);
  const DataManager& hub = Get<DataManager>();
  const std::optional<Reward> current = hub.GetCurrentReward(tournamentId);
  const int cur = current ? current->place : 0;
  const TournamentPtr event = hub.tournamentInstance->GetTournamentById(tournamentId);
  if (cur < reward.place) {
    _progressText->SetRichText("<color=#fff>" + std::to_string(maxProgress) + "</color>");
    _progress->SetSize(smallProgressSize);
  } else if (reward.place != cur || !event || !event->IsActive()) {
    _progress->SetActive(false);
    _check->SetActive(true);
  } else {
    _progressText->SetRichText(std::to_string(hub.GetRewardCurrentProgress(tournamentId)) +
                               "<color=#fff>/" + std::to_string(maxProgress) + "</color>");
  }
}

void MilestoneEventManager::Build() {
  Stretch();
  kit::NightBackdrop(*this);
  _objectsToHide = kit::Fill(*this);
  auto& safeArea = _objectsToHide->Add<SafeArea>(SafeAreaRule::Plain);
  auto& popup = kit::Popup(safeArea, {.title = "Milestones", .onClose = [this] { CloseScene(); }});
  _closeButton = *popup.Close();
  Node& poster = kit::ColumnOf(popup, kPosterCountdownGap);
  Node& head = kit::Group(poster, {.width = kPosterSize.x, .height = kPosterHeadHeight});
  head.ClipChildren(kPosterCorner);
  _mainImage = kit::Picture(head, Sprite(),
                            {.anchor = Anchor::Top,
                             .width = kPosterSize.x,
                             .height = kPosterSize.y,
                             .pivot = Anchor::Top});
  _countDownTimerView = poster.Add<CountDownTimerView>();
  Node& goal = kit::RowOf(popup, 20);
  _goalIcon = kit::Picture(goal, Sprite(), {.width = 90, .height = 90});
  _description = kit::Label(goal, "", kit::BodyText(40), {.width = 640});
  // Each step's slot stands over the bar that fills toward it.
  Node& ladder = kit::Group(popup, {.width = 860, .height = 380});
  for (int step = 0; step < kSteps; ++step) {
    // Centres the row on the middle step: x is -300, 0 and 300. The 1 fits kSteps = 3 and has to
    // change with it.
    const float x = (static_cast<float>(step) - 1) * kSlotPitch;
    _milestoneRewards.push_back(Placed(ladder.Add<MilestoneReward>(), {.at = {x, 30}}));
    _sliders.push_back(Placed(ladder.Add<kit::ProgressBar>(kit::Gold),
                              {.at = {x, -160}, .width = kSliderWidth, .height = 36}));
  }
  _continueButton = kit::Button(popup, "Continue", kit::Green, {.name = "MilestoneContinue"});
  static_cast<kit::PushButton&>(*_continueButton).OnClick([this] { CloseScene(); });
  // Hangs on the popup itself, not on _objectsToHide, so HideMainScreen can switch the content off
  // while the claim view stays.
  _claimEventReward = Add<ClaimEventReward>();
  _claimEventReward->SetActive(false);
}

void MilestoneEventManager::SetEventData(const TournamentPtr& tournament) {
  if (!tournament || tournament->duration_left <= 0 || !tournament->mania) {
    CloseScene();
    return;
  }
  _maniaTournament = tournament;
  const AssetDownloader& pictures = Get<AssetDownloader>();
  _mainImage->SetSprite(pictures.GetAssetFromResources(tournament->assets.BigPoster, true));
  _goalIcon->SetSprite(pictures.GetAssetFromResources(tournament->assets.GoalIcon, true));
  _description->SetText(tournament->description);
  _countDownTimer = Make<CountDownTimer>();
  _countDownTimer->StartTimer(static_cast<int>(tournament->duration_left));
  _countDownTimerView->StartDisplayTime(*_countDownTimer);

  const int id = tournament->tournament_id;
  const Mania& ladder = *tournament->mania;
  // Targets are numbered from 1 while the rewards start at index 0, so index 0 asks for step 1.
  // The shorter list ends the loop: a fourth reward gets no slot.
  for (size_t index = 0; index < tournament->rewards.size() && index < _milestoneRewards.size();
       ++index) {
    const int target = ladder.TargetOf(static_cast<int>(index) + 1).value_or(0);
    _milestoneRewards[index]->SetRewardData(tournament->rewards[index], target, id);
  }
  const DataManager& hub = Get<DataManager>();
  const int current = ladder.maniaId;
  for (size_t index = 0; index < _sliders.size(); ++index) {
    kit::ProgressBar& bar = *_sliders[index];
    const int step = static_cast<int>(index);
    // With maniaId 2 the first bar is full, the second fills to progress over target (30 of 40
    // gives 0.75) and the third is empty. The cast avoids whole-number division, and a target of 0
    // gives an empty bar instead of a division by zero.
    if (step == current - 1) {
      const int target = hub.GetRewardMaxProgress(id, current);
      bar.FillTo(target > 0 ? static_cast<float>(hub.GetRewardCurrentProgress(id)) / target : 0,
                 0.6f);
    } else {
      bar.SetValue(step + 1 < current ? 1 : 0);
    }
  }
  if (IsManiaClaimDue(tournament.get())) ShowClaim();
}

void MilestoneEventManager::ShowClaim() {
  // On false the popup stays as it is, with its buttons in place. Past this point both buttons go,
  // so RewardAnimationFinished is what closes it.
  if (!_claimEventReward->SetData(_maniaTournament, 0)) return;
  _claimEventReward->RewardAnimationStarted.Subscribe(*this,
                                                      &MilestoneEventManager::HideMainScreen);
  _claimEventReward->RewardAnimationFinished.Subscribe(*this, [this] { CloseScene(); });
  _closeButton->SetActive(false);
  _continueButton->SetActive(false);
}

void MilestoneEventManager::HideMainScreen() {
  _claimEventReward->RewardAnimationStarted.Unsubscribe(*this);
  _objectsToHide->SetActive(false);
}

Task<> MilestoneEventManager::CloseScene() {
  // Once HideMainScreen has run, the content is already off and there is nothing to pop out;
  // otherwise the animation is awaited, so that HidePopup comes after it.
  if (_objectsToHide->IsActiveSelf()) co_await kit::PopOut(*_objectsToHide);
  OnPopupClosed();
  Find<HomeInteractorsManager>()->HidePopup("MilestoneEvent");
}

void MilestoneEventManager::OnPopupClosed() {
  _claimEventReward->RewardAnimationFinished.Unsubscribe(*this);
  Find<HomeManager>()->IsHomePopupsOpen = false;
}

}  // namespace mm
