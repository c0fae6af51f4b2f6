/*
 * Shows one picture at an origin and flies it along an arc to this node's own position, then
 * flashes, plays a hit sound and a haptic, and runs the caller's callback. The node itself stays
 * at the landing place; only its inner container moves, out to the origin and back to local zero.
 * ShowEffect stores the callback and sets the sprite before it calls the subclass's PlayAnimation,
 * which leads to PlayFlight.
 */
#include "home/effects/flying_effect_view.h"

#include "home/audio/haptics_manager.h"
#include "home/audio/sfx_manager.h"
#include "kit/kit.h"
#include "platform/random.h"

namespace mm {
namespace {

constexpr float kPopSeconds = 0.28f;
constexpr float kLingerSeconds = 0.25f;
// How far the way bows, as a share of its length.
constexpr float kBend = 0.16f;
constexpr Color kShine = Color::Hex(0xFFF1A8);

}  // namespace

void FlyingEffectView::Build() {
  SetActive(false);
  SetSortOrder(kit::Order::Effects);
  _tweenContainer = kit::Group(*this, {.scale = 0});
  const float size = _style.size;
  _shadowImage = kit::Picture(*_tweenContainer, _style.sprite,
                              {.at = {0, -size * 0.05f}, .width = size, .height = size});
  _shadowImage->SetColor(kBlack.WithAlpha(0.28f));
  _mainRewardImage = kit::Picture(*_tweenContainer, _style.sprite, {.width = size, .height = size});
}

void FlyingEffectView::ShowEffect(const Node& origin, const std::vector<Sprite>& rewardIcons,
                                  bool randomizeSprites, Callback<> onAnimationComplete,
                                  bool playSounds) {
  ShowEffect(origin.GlobalPosition(), rewardIcons, randomizeSprites, std::move(onAnimationComplete),
             playSounds);
}

void FlyingEffectView::ShowEffect(Vec2 globalOrigin, const std::vector<Sprite>& rewardIcons,
                                  bool randomizeSprites, Callback<> onAnimationComplete,
                                  bool playSounds) {
  _playSounds = playSounds;
  _onAnimationComplete = std::move(onAnimationComplete);
  // Must come before PlayAnimation, since PlayFlight takes the container's local position as the
  // start of the arc.
  _tweenContainer->SetGlobalPosition(globalOrigin);
  SetRewardsSprites(rewardIcons, randomizeSprites);
  SetActive(true);
  PlayAnimation();
  PlaySound(_style.sounds.appearSound);
}

void FlyingEffectView::SetRewardsSprites(const std::vector<Sprite>& sprites,
                                         bool randomizeSprites) {
  // An empty list keeps the style's sprite, which Build has already put in both images.
  if (sprites.empty()) return;
  const Sprite sprite = randomizeSprites ? Application().EffectsRng().Pick(sprites) : sprites[0];
  _shadowImage->SetSprite(sprite);
  _mainRewardImage->SetSprite(sprite);
}

// A sequence and not a clip: it must land even if the node that it lands on is switched off.
void FlyingEffectView::PlayFlight() {
  Node& reward = *_tweenContainer;
  const Vec2 start = reward.Position();
  const Vec2 bow = Vec2(-start.y, start.x) * kBend;
  const auto fly = [&reward, start, bow](float t) {
    // The first term runs from start to zero, and the second adds a sideways bow that peaks at t =
    // 0.5. From start (100, 0) the bow is (0, 16), so the midpoint is (50, 16).
    reward.SetPosition(start * (1 - t) + bow * (4 * t * (1 - t)));
  };
  // The flight waits for the pop to end, or two scale tweens would overlap on the container: a
  // hold of 0.1 s becomes 0.28 s.
  const float takeOff = std::max(_style.holdSeconds, kPopSeconds);
  const float seconds = _style.flySeconds;
  NewSequence()
      .Append(Animate(reward).ScaleTo(1, kPopSeconds).SetEase(Ease::OutBack))
      .InsertCallback(takeOff, [this] { PlaySound(_style.sounds.flySound); })
      .Insert(takeOff, AnimateValue(0, 1, seconds, fly).SetEase(Ease::InQuad))
      .Insert(takeOff, Animate(reward).ScaleTo(_style.landingSize / _style.size, seconds))
      .OnComplete([this] { OnAnimationComplete(); });
}

void FlyingEffectView::OnAnimationComplete() {
  _tweenContainer->SetActive(false);
  auto& flash = kit::Glow(*this, kShine, {.width = _style.landingSize * 2, .scale = 0.5f});
  Animate(flash).ScaleTo(1.3f, kLingerSeconds);
  Animate(flash).FadeTo(0, kLingerSeconds);
  DestroyAfter(kLingerSeconds);
  PlaySound(_style.sounds.hitSound);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  InvokeOnComplete();
}

// The member is emptied before the call, so when OnDestroy comes here after a landing, the
// caller's callback doesn't run again.
void FlyingEffectView::InvokeOnComplete() { std::exchange(_onAnimationComplete, {})(); }

void FlyingEffectView::PlaySound(const Sound& clip) {
  if (_playSounds && !clip.empty()) Get<SFXManager>().PlayEffect(clip);
}

void GlowedFlyingRewardEffectView::SetAndShowReward(const Sprite& reward, const Node& origin,
                                                    Callback<> onAnimationComplete) {
  ShowEffect(origin, {reward}, false, std::move(onAnimationComplete), true);
}

void GlowedFlyingRewardEffectView::PlayAnimation() {
  // Placed ahead of the shadow and picture that Build added. As a child of the container, the halo
  // scales and flies with them.
  kit::Glow(*_tweenContainer, kShine, {.width = _style.size * 2}).SetIndexInParent(0);
  PlayFlight();
}

}  // namespace mm
