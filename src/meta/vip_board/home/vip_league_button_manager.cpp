/*
 * Shows the state of the VIP week on the home and opens the board. Build makes the parts, with the
 * changing ones hidden, and SetData fills them from the current tournament and the player's dice.
 * The timer's end and the dice that fly in after a reward refresh them later. A press during
 * onboarding goes to VipHomeManager, and a later one loads the board scene.
 */
#include "meta/vip_board/home/vip_league_button_manager.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "engine/core/waits.h"
#include "home/audio/music_manager.h"
#include "home/effects/flying_effect_view.h"
#include "home/effects/rewards_multiplier_effect_view.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/modes/vip_home_manager.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "home/timers/timer_remainning_time.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/vip_board/board/vip_screen_service.h"

namespace mm {
namespace {

// Beside the dice, at the edge that faces the middle of the screen.
constexpr Vec2 kHandSpot{84, 48};
// For the three characters of "99+", which need more room in the badge than one or two digits.
constexpr int kSmallFont = 32;
constexpr int kLargeFont = 39;
// The button is drawn a little smaller than its layout size; these keep its captions 30 units high.
constexpr int kTimerFont = 34;
constexpr float kRibbonWidth = 240;
// VipScreenService releases the home under this same text, so the two must stay equal.
constexpr char kLockName[] = "Vip board";
constexpr float kQuickMusicSwitch = 0.3f;

std::vector<Sprite> DiceSprites() {
  return {"vip_board/die_6", "vip_board/die_5", "vip_board/die_3"};
}

}  // namespace

void VIPLeagueButtonManager::Build() {
  Place({.name = "VipButton", .width = 260, .height = 210});
  kit::Slab(Face(), kit::Gold, {}).Stretch();
  _diamondAnimationTransform =
      kit::Picture(Face(), "vip_board/die_5", {.at = {0, 40}, .width = 120});
  kit::Label(Face(), "VIP", kit::TitleText(58).Outlined(kit::Gold.lip), {.at = {0, -52}});
  _rankContainer = kit::Group(Face(), {.name = "VipRank", .at = {-80, 96}, .active = false});
  kit::Disc(*_rankContainer, kit::Black, {.width = 92});
  _rankText = kit::Label(*_rankContainer, "", kit::GoldText(34), {.width = 80});
  _timerContainer = kit::Group(Face(), {.name = "VipTimer", .at = {0, -128}, .active = false});
  _timer = Placed(_timerContainer->Add<TimerRemainningTime>(TimerLook{.fontSize = kTimerFont}),
                  {.width = 200, .height = 52});
  // Keeps the parent of what TagPill returns, so the updates switch that whole node and not the
  // text alone.
  _finishedText = kit::TagPill(Face(), "Finished", {.at = {0, -128}, .active = false}).Parent();
  _diceBadge = kit::Group(Face(), {.name = "VipDice", .at = {106, 90}, .active = false});
  kit::Disc(*_diceBadge, kit::Red, {.width = 76});
  _numOfCubes = kit::Label(*_diceBadge, "", kit::TitleText(kLargeFont), {.width = 64});
  // The ribbon, the timer and the finished tag share one place under the button. UpdateState and
  // UpdateCountdown keep them apart: the ribbon needs a new week, for which the other two are
  // hidden.
  _newWeekRibbon = kit::Picture(Face(), "vip_board/new_week",
                                {.at = {0, -128}, .width = kRibbonWidth, .active = false});
  _animator = Make<Animator>();
  _animator->Define("VIPicon_collect",
                    Clip(0.4f)
                        .Scale(*_diamondAnimationTransform, kit::PulseKeys(0, 0.4f, 0.3f))
                        .Rotation(*_diamondAnimationTransform, kit::ShakeKeys(0, 0.4f, 12)));
  OnClick([this] { OnButtonPressed(); });
}

void VIPLeagueButtonManager::OnCreate() {
  // Needs the timer that Build makes, so it cannot run before Build.
  _timer->OnTimerEnded.Subscribe(*this, [this] { OnTimerEnded(); });
}

// Null without a VipHomeManager or without a week; callers test for it.
std::shared_ptr<Tournament> VIPLeagueButtonManager::CurrentVipTournament() const {
  const Ref<VipHomeManager> home = Find<VipHomeManager>();
  return home ? home->CurrentVipTournament() : nullptr;
}

void VIPLeagueButtonManager::SetData(bool isOnboarding) {
  _isOnboardingState = isOnboarding;
  // The order matters: UpdateState sets the badge by onboarding alone, and UpdateDiceAmount then
  // turns it on for a player with dice. The other way round, the badge would vanish outside
  // onboarding.
  UpdateState(isOnboarding);
  UpdateDiceAmount();
}

void VIPLeagueButtonManager::UpdateState(bool isOnboarding) {
  _diceBadge->SetActive(isOnboarding);
  const std::shared_ptr<Tournament> week = CurrentVipTournament();
  // Without a week, the rank, countdown and ribbon stay as they were.
  if (!week) return;
  UpdateRank(*week, isOnboarding);
  UpdateCountdown(*week, isOnboarding);
  _newWeekRibbon->SetActive(week->isNew && !week->showOnboarding);
}

// Shows the rank once there is one above 0, but not during onboarding or in a new week. The rank
// may be unset, so it is tested before it is read.
void VIPLeagueButtonManager::UpdateRank(const Tournament& week, bool isOnboarding) {
  const bool shows = !isOnboarding && week.rank && *week.rank > 0 && !week.isNew;
  _rankContainer->SetActive(shows);
  if (shows)
    _rankText->SetText(std::to_string(*week.rank) + WexaMain::GetSuffixStringByRank(*week.rank));
}

void VIPLeagueButtonManager::UpdateCountdown(const Tournament& week, bool isOnboarding) {
  if (week.isNew) {
    _timerContainer->SetActive(false);
    _finishedText->SetActive(false);
    return;
  }
  // A week with no time left counts as over even while its status still says ACTIVE.
  const bool isOver = week.status == TOURNAMENT_STATUS::FINISHED ||
                      week.status == TOURNAMENT_STATUS::CLAIMED_GIFT || week.duration_left <= 0;
  if (isOver) {
    _timerContainer->SetActive(false);
    _finishedText->SetActive(true);
    return;
  }
  if (week.status != TOURNAMENT_STATUS::ACTIVE) return;
  // A timer already on show is left alone. During onboarding it stays hidden, yet StartTimer below
  // still runs, so its end reaches OnTimerEnded all the same.
  if (!_timerContainer->IsActiveSelf()) {
    _timerContainer->SetActive(!isOnboarding);
    _finishedText->SetActive(false);
  }
  // Started again on each update, so the countdown follows the latest duration_left.
  _timer->StartTimer(week.duration_left);
}

void VIPLeagueButtonManager::UpdateDiceAmount() {
  const int amount = Get<DataManager>().UserData().currentDiceAmount;
  // Only ever turns the badge on. With no dice it keeps the state UpdateState gave it, so
  // onboarding can show a 0.
  if (amount > 0) _diceBadge->SetActive(true);
  const bool isMany = amount > kMaxShownDice;
  _numOfCubes->SetText(isMany ? "99+" : std::to_string(amount));
  _numOfCubes->SetFontSize(isMany ? kSmallFont : kLargeFont);
}

void VIPLeagueButtonManager::OnTimerEnded() {
  UpdateState(false);
  if (const Ref<VipHomeManager> home = Find<VipHomeManager>()) home->CheckForVipEnded();
}

// The first press of onboarding only tells VipHomeManager and puts the button in its normal state;
// the next press opens the board. That path uses HomeManager without a test, so it must exist by
// then.
Task<> VIPLeagueButtonManager::OnButtonPressed() {
  if (_isOnboardingState) {
    if (const Ref<VipHomeManager> home = Find<VipHomeManager>()) home->OnVIPEntered();
    _isOnboardingState = false;
    UpdateState(false);
    UpdateDiceAmount();
    co_return;
  }
  const Ref<HomeManager> home = Find<HomeManager>();
  // Taken before the wait, so the home is already locked during the frame in between.
  // ExitVipWithoutUpdating releases it.
  home->ManualLock(kLockName, true);
  co_await WaitFrames();
  // The home is hidden from the callback given to Load, which tests its reference again because
  // the home may have gone by then. The music switch below does not wait for that callback.
  Scenes().Load(VipScreenService::kSceneName, {home.Get(), [home] {
                                                 if (home) home->homeVisualManager->HideHome();
                                               }});
  Get<MusicManager>().SwitchMusicTheme(true, 0, true, kQuickMusicSwitch);
  if (handAnim) Find<MainSceneManager>()->DestroyHandAnim(handAnim);
}

Node& VIPLeagueButtonManager::HandSpot() { return kit::HandSpot(*this, kHandSpot); }

// Several dice burst from the centre of the main scene; a single one flies from there with a
// floating "+1". Either way OnDiceHit refreshes the button.
void VIPLeagueButtonManager::AnimateDiceRewardCollect(int amount) {
  Node& origin = Find<MainSceneManager>()->CenterPos();
  if (amount > 1) {
    auto& burst = origin.Add<AnimationRewardsMultiplierEffectView>();
    burst.ShowEffect(RADIUS, _diamondAnimationTransform, amount,
                     std::min(amount, MAX_REWARDS_INSTANCES), DiceSprites(),
                     {this, [this] { OnDiceHit(); }}, true);
    return;
  }
  _diamondAnimationTransform->Add<AnimationFlyingEffectView>().ShowEffect(
      origin, DiceSprites(), false, {this, [this] { OnDiceHit(); }}, true);
  Find<MainSceneManager>()->SetFloatingTextByTransform("+" + std::to_string(amount), origin, 85,
                                                       0.75f, true);
}

// Reads the dice count from the user data instead of adding up hits, so the badge is right however
// many sprites land.
void VIPLeagueButtonManager::OnDiceHit() {
  _animator->Play("VIPicon_collect");
  if (const std::shared_ptr<Tournament> week = CurrentVipTournament()) UpdateRank(*week, false);
  UpdateDiceAmount();
}

}  // namespace mm
