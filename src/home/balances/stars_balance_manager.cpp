/*
 * Shows the player's stars in the home header and animates them in both directions. Collected
 * stars fly from the centre to the panel, and each reported hit redraws the stored balance. Stars
 * spent on a task fly from the panel to the task, while the number is counted down by hand from a
 * balance read at the start.
 */
#include "home/balances/stars_balance_manager.h"

#include <algorithm>

#include "home/audio/haptics_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/effects/rewards_multiplier_effect_view.h"
#include "home/screen/home_header_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "meta/parties/tasks/star_to_task_animation.h"

namespace mm {
namespace {

constexpr int kThousand = 1000;
constexpr const char* kStar = "icons/star";
constexpr int kBetweenStarsMs = 150;
constexpr int kLastStarFliesMs = 500;
constexpr int kSoundTailMs = 300;

}  // namespace

std::string StarsBalanceManager::BalanceText(int stars) {
  // Whole thousands only, rounded down: 999 stays 999, and 1999 becomes 1K.
  return stars < kThousand ? std::to_string(stars) : std::to_string(stars / kThousand) + "K";
}

void StarsBalanceManager::Build() {
  SetSize({230, 76});
  _button = Add<kit::Pressable>();
  _button->SetName("StarsButton");
  _button->Stretch();
  _button->SetTouchMargin(20);
  _button->OnClick([this] { OnBalanceClicked(); });
  _pill = _button->Face().Add<kit::BalancePill>(kStar);
  _pill->Stretch();
  _landingPoint = kit::Group(*this, {.anchor = Anchor::Left, .at = {20, 0}});
}

// With `force` the given amount is shown in full, so 1500 reads 1500. Without it `amount` is
// ignored and the stored balance is shortened, to 1K for the same number.
void StarsBalanceManager::UpdateBalance(bool force, int amount) {
  _pill->Amount().SetText(force ? std::to_string(amount)
                                : BalanceText(Get<WexaMain>().StarsAmount()));
}

void StarsBalanceManager::OnBalanceClicked() {
  HomeManager& home = *Find<HomeManager>();
  if (home.CanShowPopupOnHome()) home.OpenHomePopup("NotEnoughStarsPopup");
}

void StarsBalanceManager::AnimateStarRewardCollect(int amount) {
  Node& center = Find<HomeManager>()->CenterTransform();
  Node& landing = Find<HomeHeaderManager>()->StarAnimationTarget();
  const Callback<> onHit(this, [this] { OnRewardHitsPanel(); });
  // A single star gets the plain flight. From two on, a burst shows at most
  // `MAX_REWARDS_INSTANCES` pictures but is still told the full amount.
  if (amount < 2) {
    landing.Add<AnimationFlyingEffectView>().ShowEffect(center, {kStar}, false, onHit, true);
    return;
  }
  center.Add<AnimationRewardsMultiplierEffectView>().ShowEffect(
      RADIUS, landing, amount, std::min(amount, MAX_REWARDS_INSTANCES), {kStar}, onHit, false);
}

void StarsBalanceManager::OnRewardHitsPanel() {
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  _pill->Bump();
  UpdateBalance();
}

Task<> StarsBalanceManager::PlayStarToTaskAnimation(Ref<Node> target, Callback<> taskButtonImpact,
                                                    int amount) {
  Get<SFXManager>().PlayStarTwinkle();
  Get<SFXManager>().PlayStarLaunch();
  const int balance = Get<WexaMain>().StarsAmount();
  // Taken once before the first wait, so the flights do not depend on the target afterwards.
  const Vec2 destination = target->GlobalPosition();
  for (int sent = 1; sent <= std::min(amount, MAX_STAR_TO_TASK); ++sent) {
    _landingPoint->Add<StarToTaskAnimation>().SetTarget(destination, taskButtonImpact);
    UpdateBalance(true, balance - sent);
    co_await WaitMs(kBetweenStarsMs);
  }
  co_await WaitMs(kLastStarFliesMs);
  // The cap may have sent fewer stars than were spent, so the full amount is taken off here.
  UpdateBalance(true, balance - amount);
  co_await WaitMs(kSoundTailMs);
  Get<SFXManager>().StopEffect();
}

}  // namespace mm
