/*
 * Runs the reward screen of a won level from its entrance to the claim. The sequence tree is
 * walked first, then the show clip plays while timed waits lead through the count-ups. A press in
 * that time cancels the waits and jumps to the final amounts. Both ways end in ShowTapToClaim,
 * which unlocks the claim; OnClaimClicked then hides the screen, reports the stars and unloads the
 * scene.
 */
#include "hosting/success/level_success_rewards_controller.h"

#include "core/data/data_manager.h"
#include "hosting/decor/flashing_text.h"
#include "hosting/flow/game_manager.h"
#include "hosting/flow/level_home.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/wexa_main.h"
#include "hosting/scene_names.h"
#include "hosting/sound/sound_bank.h"
#include "kit/kit.h"

namespace mm {
namespace {

// By the number of multipliers, to whose entrances each is timed.
constexpr SoundBank kShowSounds{"level_end/rewards", 4};
constexpr float kCountUpSeconds = 0.7f;
constexpr int kEventSoundGapMs = 225;
// Fast enough to end a clip at once: 7.45 seconds, the length with three multipliers, pass in
// under a millisecond.
constexpr float kSkipSpeed = 10000;
constexpr int kSkipSpeedMs = 250;

}  // namespace

void LevelSuccessRewardsController::OnCreate() {
  const auto& host = Get<PlatformGames>();
  _credited = Get<GameManager>().LastCreditedReward();
  _difficulty = host.Difficulty;
  _cardType = host.CurrentCardType;
  Input().PointerPressed.Subscribe(*this, [this](const PointerEvent&) {
    if (_canSkip) OnSkipClicked();
  });
}

Task<> LevelSuccessRewardsController::StartLevelEndSequence(bool isSkipped) {
  SetActive(true);
  // The walk must come before the trigger, since the show clip is built from the tiles and the
  // "multy" and "events" values chosen by then.
  WalkSequenceTree();
  _rewardsAnimator->SetTrigger("show");
  _audioSource->SetClip(kShowSounds.Clamped(_rewardsAnimator->GetInt("multy")));
  _audioSource->Play();
  _canSkip = true;
  if (isSkipped) {
    OnSkipClicked();
    co_return;
  }
  // With two multipliers the claim opens after 2050 + 710 + 2 * 1800 = 6360 ms.
  co_await WaitMs(MAIN_ANIMATION_DURATION, _cancellationTokenSource);
  co_await ShowLevelEndMultipliers();
  co_await ShowTapToClaim();
}

void LevelSuccessRewardsController::ShowAmounts(int stars, int discoBalls) {
  ShowRewardAmount(*_starsAmountText, stars);
  ShowRewardAmount(*_discoBallAmountText, discoBalls);
}

Task<> LevelSuccessRewardsController::ShowLevelEndMultipliers() {
  // A reference held across the waits below, so no multiplier may be added while this runs.
  const std::vector<BonusRewardActionData>& steps = _accumulatedBonusRewardConfig.BonusMultipliers;
  if (steps.size() < 2) co_return;
  BonusRewardActionData shown = steps.front();
  co_await WaitMs(MULTIPLIERS_ANIMATIONS_DELAY_DURATION, _cancellationTokenSource);
  for (const BonusRewardActionData& step : steps) {
    // Passes over the base entry, whose factor is 1. From 10 stars with multipliers 2 and 3 the
    // entries are 10, 20 and 60, and the text counts 10 to 20, then 20 to 60.
    if (step.MultiplyFactor == 1) continue;
    AmountAccumulationAnimation(*_starsAmountText, shown.StarValue, step.StarValue, kCountUpSeconds,
                                _cancellationTokenSource);
    AmountAccumulationAnimation(*_discoBallAmountText, shown.DiscoBallValue, step.DiscoBallValue,
                                kCountUpSeconds, _cancellationTokenSource);
    kit::Bump(*_starsAmountText, 0.4f);
    kit::Bump(*_discoBallAmountText, 0.4f);
    kit::Burst(*_content, _starsAmountText->GlobalPosition(), kit::Gold.top, 200);
    co_await WaitMs(MULTIPLIER_ANIMATION_INTERVAL, _cancellationTokenSource);
    shown = step;
  }
}

Task<> LevelSuccessRewardsController::PlayTournamentsSounds() {
  const auto sounds = std::ssize(Get<DataManager>().GetTournamentLevelEndIcons()) +
                      (Get<DataManager>().HasDailyChallengeReward() ? 1 : 0);
  for (int i = 0; i < sounds; ++i) {
    Audio().PlayOneShot("level_end/event_reward");
    co_await WaitMs(kEventSoundGapMs, _cancellationTokenSource);
  }
}

void LevelSuccessRewardsController::OnSkipClicked() {
  // Cancelled before the final amounts are written, or a count-up still running could overwrite
  // them.
  _cancellationTokenSource.Cancel();
  ShowAmounts(_accumulatedBonusRewardConfig.StarValue,
              _accumulatedBonusRewardConfig.DiscoBallValue);
  _rewardsAnimator->SetSpeed(kSkipSpeed);
  ShowTapToClaim();
}

Task<> LevelSuccessRewardsController::ShowTapToClaim() {
  _audioSource->Stop();
  _canSkip = false;
  kit::PopIn(*_claimButton);
  _tapToClaimText->StartAnimation();
  // The press that skipped must not claim as well.
  co_await WaitFrames();
  _claimTapAreaButton->SetInteractable(true);
  // Takes no cancellation source, because after a skip that source is already cancelled.
  co_await WaitMs(kSkipSpeedMs);
  _rewardsAnimator->SetSpeed(1);
}

Task<> LevelSuccessRewardsController::OnClaimClicked() {
  // The claim button and the full-screen tap area both lead here, and the area's state is the lock
  // for both. A second tap during the hide finds it closed.
  if (!_claimTapAreaButton->IsInteractable()) co_return;
  _claimTapAreaButton->SetInteractable(false);
  // A claim can come before ShowTapToClaim has put the speed back, and the hide clip would then be
  // over at once.
  _rewardsAnimator->SetSpeed(1);
  _rewardsAnimator->Play("levelEnd_hide");
  co_await WaitMs(HIDE_ANIMATION_DURATION);
  Get<LevelHome>().OnRewardsShown(_accumulatedBonusRewardConfig.StarValue);
  Get<WexaMain>().UnloadScene(level_scenes::kSuccess);
}

}  // namespace mm
