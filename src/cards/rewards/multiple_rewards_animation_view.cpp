/*
 * Launches a row of icons one after another from scattered points around a spot above the deck.
 * Both cluster methods are coroutines: they pick all points at once, start the sounds, then launch
 * an icon and pause, once per point. They end after the last launch and its pause, which says
 * nothing about landings; those are reported through the callback. Card clusters show one total,
 * booster clusters an amount for each icon.
 */
#include "cards/rewards/multiple_rewards_animation_view.h"

#include "home/audio/sfx_manager.h"
#include "home/effects/flying_effect_view.h"
#include "home/effects/random_positions_generator_util.h"
#include "home/main_scene/main_scene_manager.h"
#include "kit/basics.h"

namespace mm {
namespace {

using RandomPositionsGeneratorUtil::GenerateRandom2DPositionsInCircle;

constexpr float kPrecision = 0.3f;
// Boosters stand wider apart and nearer the ring, to leave room for their amounts.
constexpr float kBoosterRadiusFactor = 1.7f;
// Comes to 0.6, twice the value used for cards.
constexpr float kBoosterPrecision = kPrecision + 0.3f;
constexpr int kIconIntervalMs = 65;
constexpr int kBoosterIntervalMs = 85;
constexpr int kAmountFontSize = 85;
constexpr float kAmountSeconds = 0.75f;
constexpr float kBoosterAmountSeconds = 0.5f;
constexpr float kFlySoundDelay = 0.1f;

std::string Plus(int amount) { return "+" + std::to_string(amount); }

}  // namespace

void MultipleRewardsAnimationView::Build() {
  // The start point is 560 above this view, and the floating total another 260 above that.
  _target = kit::Group(*this, {.at = {0, 560}});
  _floatingTextOrigin = kit::Group(*_target, {.at = {0, 260}});
}

// The icon, callback and sounds are taken by value, because the coroutine goes on after the
// caller's arguments are gone.
Task<> MultipleRewardsAnimationView::PlayClusterRewardsAnimation(std::string icon, int amount,
                                                                 Callback<> onAnimationComplete,
                                                                 Sounds sounds) {
  const auto points = GenerateRandom2DPositionsInCircle(amount, kRadius, *_target, kPrecision);
  // One text for the whole cluster: four cards show a single "+4".
  Find<MainSceneManager>()->SetFloatingTextByTransform(
      Plus(amount), *_floatingTextOrigin, kAmountFontSize, kAmountSeconds, /*isNumeric=*/true);
  PlaySounds(sounds);
  for (const Vec2 point : points) {
    // The flights stay silent, since the sounds for the cluster are started above and a hit sound
    // is left to the callback.
    Launch(point, icon, onAnimationComplete, /*playSounds=*/false);
    // Spaces out the departures: the fifth icon leaves about 260 ms after the first.
    co_await WaitMs(kIconIntervalMs);
  }
}

Task<> MultipleRewardsAnimationView::PlayBoostersClusterRewardsAnimation(
    std::vector<BoostersClusterRewardConfig> configs, Callback<> onAnimationComplete,
    Sounds sounds) {
  // The circle has a radius of 10.2 here, 6 times 1.7, against 6 for cards.
  const auto points = GenerateRandom2DPositionsInCircle(static_cast<int>(configs.size()),
                                                        kRadius * kBoosterRadiusFactor, *_target,
                                                        kBoosterPrecision);
  PlaySounds(sounds);
  // Points and configs are paired by index, so the generator must not return more points than it
  // was asked for. An empty list launches nothing, though the sounds still play.
  for (size_t i = 0; i < points.size(); ++i) {
    Launch(points[i], configs[i].Icon, onAnimationComplete, /*playSounds=*/true);
    Find<MainSceneManager>()->SetFloatingTextByPosition(Plus(configs[i].Amount), points[i],
                                                        kAmountFontSize, kBoosterAmountSeconds,
                                                        /*isNumeric=*/true);
    co_await WaitMs(kBoosterIntervalMs);
  }
}

void MultipleRewardsAnimationView::PlaySounds(const Sounds& sounds) {
  Get<SFXManager>().PlayEffect(sounds.appear);
  // The fly sound is copied into the lambda, because `sounds` is only a reference and may be gone
  // when the delay ends.
  After(kFlySoundDelay, [this, fly = sounds.fly] { Get<SFXManager>().PlayEffect(fly); });
}

void MultipleRewardsAnimationView::Launch(Vec2 from, const std::string& icon, Callback<> landed,
                                          bool playSounds) {
  const FlightStyle style{.size = 200, .landingSize = 150, .holdSeconds = 0.75f};
  Add<AnimationFlyingEffectView>(style).ShowEffect(from, {icon}, /*randomizeSprites=*/false,
                                                   std::move(landed), playSounds);
}

}  // namespace mm
