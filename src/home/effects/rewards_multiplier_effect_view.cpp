/*
 * Plays a burst: a large icon, a floating amount, then copies that fly one at a time to a target.
 * ShowEffect stores the request and awaits the subclass's PlayAnimation, which shows the icon and
 * then awaits SpawnSingleRewards. Each copy that lands calls OnSingleRewardHitsTarget, which
 * counts down the copies still due, runs the caller's callback and, at zero, has the view
 * destroyed.
 */
#include "home/effects/rewards_multiplier_effect_view.h"

#include <algorithm>

#include "home/audio/sfx_manager.h"
#include "home/effects/random_positions_generator_util.h"
#include "home/main_scene/main_scene_manager.h"
#include "kit/kit.h"
#include "platform/random.h"

namespace mm {
namespace {

constexpr float kCircularShapePrecisionFactor = 0.3f;
constexpr int kInitialSingleRewards = 3;
constexpr float kFirstInitialRewardsDelay = 0.03f;
constexpr float kMinimumSingleRewardDelay = 0.04f;
constexpr int kBeforeCopiesMs = 300;
constexpr int kAfterCopiesMs = 1200;
constexpr float kLingerSeconds = 0.25f;
constexpr int kAmountFontSize = 85;
constexpr float kAmountSeconds = 0.75f;

}  // namespace

void RewardsMultiplierEffectView::Build() {
  SetSortOrder(kit::Order::Effects);
  _multiplierIcon = kit::Picture(*this, {}, {.width = 300, .height = 300, .scale = 0});
}

Task<> RewardsMultiplierEffectView::ShowEffect(
    float radius, Ref<Node> target, int rewardsAmountValue, int singleRewardsInstancesAmount,
    std::vector<Sprite> singleRewards, Callback<> onAnimationComplete, bool randomizeSprites) {
  _radius = radius;
  _singleRewardTarget = target;
  _rewardsAmountValue = rewardsAmountValue;
  _singleRewardInstancesAmount = singleRewardsInstancesAmount;
  _singleRewards = std::move(singleRewards);
  _onFullAnimationDone = std::move(onAnimationComplete);
  _randomizeSprites = randomizeSprites;
  _multiplierIcon->SetSprite(_singleRewards.empty() ? _style.copies.sprite : _singleRewards[0]);
  co_await PlayAnimation();
}

Task<> RewardsMultiplierEffectView::SpawnSingleRewards() {
  AnimateFloatingText();
  const int group = GetGroupFactorByAmount();
  const bool hasGroup = group >= 0;
  const float longestDelay =
      hasGroup ? _style.groups[group].DelayInterval : DEFAULT_SINGLE_REWARDS_SPAWNING_DEALY;
  // The index of the last copy that is followed by the short fixed delay. Groups 0, 1 and 2 give
  // 1, 3 and 5, so 2, 4 and 6 copies leave quickly; with no groups it is 3.
  const int quickCopies = kInitialSingleRewards + (hasGroup ? 2 * group - 2 : 0);
  // The countdown is set to the full number before the first launch, because early copies can land
  // while later ones are still waiting to leave.
  const int copies = _singleRewardInstancesAmountToSpawn = GetSingleRewardAmountToSpawn(group);
  const std::vector<Vec2> startPoints =
      RandomPositionsGeneratorUtil::GenerateRandom2DPositionsInCircle(
          copies, _radius, *this, kCircularShapePrecisionFactor);

  Get<SFXManager>().PlayEffect(_style.sounds.popSound);
  co_await WaitMs(kBeforeCopiesMs);
  Get<SFXManager>().PlayEffect(_style.sounds.flySound);
  // The target is tested again before each launch, as it can disappear during the waits;
  // LaunchCopy reads its position.
  for (int index = 0; index < copies && _singleRewardTarget; ++index) {
    LaunchCopy(startPoints[index]);
    co_await WaitSeconds(index <= quickCopies ? kFirstInitialRewardsDelay
                                              : Application().EffectsRng().Range(
                                                    kMinimumSingleRewardDelay, longestDelay));
  }
  // With the default style a copy lands 0.3 + 0.5 = 0.8 s after its launch, so the last landing
  // falls within this wait.
  co_await WaitMs(kAfterCopiesMs);
  // For a burst with no last landing: it had no copies, or lost its target.
  DestroyAfter(_style.copies.holdSeconds + _style.copies.flySeconds);
}

// Finds the first group large enough for the requested amount, or the last group if none is. With
// the default groups, 7 gives 0, 8 gives 1 and 40 gives 2.
int RewardsMultiplierEffectView::GetGroupFactorByAmount() const {
  const int count = static_cast<int>(_style.groups.size());
  for (int index = 0; index < count; ++index) {
    if (_style.groups[index].AmountOfSingleRewards >= _singleRewardInstancesAmount) return index;
  }
  return count - 1;
}

int RewardsMultiplierEffectView::GetSingleRewardAmountToSpawn(int group) const {
  // The first group keeps the exact amount, while later ones use the group's size: 5 stays 5, 8
  // becomes 15, and 40 is held to 25.
  const int roundedUp = group > 0 ? _style.groups[group].AmountOfSingleRewards : 0;
  return roundedUp != 0 ? roundedUp : _singleRewardInstancesAmount;
}

void RewardsMultiplierEffectView::AnimateFloatingText() {
  Find<MainSceneManager>()->SetFloatingTextByTransform("+" + std::to_string(_rewardsAmountValue),
                                                       kit::Group(*this, {.at = {0, 150}}),
                                                       kAmountFontSize, kAmountSeconds, true);
}

void RewardsMultiplierEffectView::LaunchCopy(Vec2 startPoint) {
  auto& copy = Add<AnimationFlyingEffectView>(_style.copies);
  // A flight ends at the copy's own position, so the copy is placed on the target and startPoint
  // is only where its picture appears. Its own sounds are off, as this view plays the launch and
  // hit sounds.
  copy.SetGlobalPosition(_singleRewardTarget->GlobalPosition());
  copy.ShowEffect(startPoint, _singleRewards, _randomizeSprites,
                  {this, [this] { OnSingleRewardHitsTarget(); }}, false);
}

void RewardsMultiplierEffectView::OnSingleRewardHitsTarget() {
  if (--_singleRewardInstancesAmountToSpawn == 0) DestroyAfter(kLingerSeconds);
  _onFullAnimationDone();
  if (_style.sounds.hitSounds.empty()) return;
  Get<SFXManager>().PlayEffect(Application().EffectsRng().Pick(_style.sounds.hitSounds));
}

Task<> AnimationRewardsMultiplierEffectView::PlayAnimation() {
  auto& rays = kit::Rays(*this, kit::Gold.top.WithAlpha(0.8f), {.width = 640, .scale = 0});
  rays.SetIndexInParent(0);
  for (Node* part : std::initializer_list<Node*>{&rays, &*_multiplierIcon}) {
    NewSequence()
        .Append(Animate(*part).ScaleTo(1, 0.35f).SetEase(Ease::OutBack))
        .AppendInterval(0.2f)
        .Append(Animate(*part).ScaleTo(0, 0.22f).SetEase(Ease::InBack));
  }
  // 0.7 s is MAIN_ANIMATION_INTERVAL plus kBeforeCopiesMs (400 + 300 ms), so the burst coincides
  // with the first copy's launch, while the icon is shrinking between 0.55 and 0.77 s.
  After(0.7f, [this] { kit::Burst(*this, GlobalPosition(), kit::Gold.top, 220); });
  Get<SFXManager>().PlayEffect(_style.sounds.appearSound);
  co_await WaitMs(MAIN_ANIMATION_INTERVAL);
  co_await SpawnSingleRewards();
}

}  // namespace mm
