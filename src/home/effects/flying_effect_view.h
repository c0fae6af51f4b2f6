#pragma once

#include <vector>

#include "engine/audio/audio_mixer.h"
#include "engine/core/event.h"
#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

class Image;

struct FlyingRewardSounds {
  Sound appearSound = "rewards/booster_appear";
  Sound flySound = "rewards/booster_flying";
  Sound hitSound = "rewards/booster_hit";
};

struct FlightStyle {
  // The side of the square that the picture fits, when it appears and when it lands.
  float size = 260;
  float landingSize = 100;
  // How long it shows itself at the origin, and how long it then flies.
  float holdSeconds = 0.6f;
  float flySeconds = 0.5f;
  FlyingRewardSounds sounds;
  // Shown when `ShowEffect` is given no pictures.
  Sprite sprite;
};

// The flight of one picture out of a cluster.
inline FlightStyle SmallFlight() {
  return {.size = 130, .landingSize = 85, .holdSeconds = 0.3f, .flySeconds = 0.5f};
}

// One reward that appears at an origin and flies to where this view stands, above any popup. Add
// it to the node that the reward lands on and call `ShowEffect` once; it removes itself.
class FlyingEffectView : public Node {
 public:
  // `onAnimationComplete` runs once: on landing, or when the view is destroyed before that.
  void ShowEffect(Vec2 globalOrigin, const std::vector<Sprite>& rewardIcons, bool randomizeSprites,
                  Callback<> onAnimationComplete, bool playSounds);
  void ShowEffect(const Node& origin, const std::vector<Sprite>& rewardIcons, bool randomizeSprites,
                  Callback<> onAnimationComplete, bool playSounds);

 protected:
  explicit FlyingEffectView(FlightStyle style) : _style(std::move(style)) {}

  void Build() override;
  void OnDestroy() override { InvokeOnComplete(); }
  virtual void PlayAnimation() = 0;
  // Pops the picture up, holds it, and flies it in an arc.
  void PlayFlight();

  FlightStyle _style;
  Ref<Node> _tweenContainer;
  Ref<Image> _mainRewardImage;

 private:
  void SetRewardsSprites(const std::vector<Sprite>& sprites, bool randomizeSprites);
  void PlaySound(const Sound& clip);
  void OnAnimationComplete();
  void InvokeOnComplete();

  Ref<Image> _shadowImage;
  Callback<> _onAnimationComplete;
  bool _playSounds = false;
};

class AnimationFlyingEffectView : public FlyingEffectView {
 public:
  explicit AnimationFlyingEffectView(FlightStyle style = {}) : FlyingEffectView(std::move(style)) {}

 private:
  void PlayAnimation() override { PlayFlight(); }
};

// The same flight in a halo.
class GlowedFlyingRewardEffectView : public FlyingEffectView {
 public:
  explicit GlowedFlyingRewardEffectView(FlightStyle style = {})
      : FlyingEffectView(std::move(style)) {}

  void SetAndShowReward(const Sprite& reward, const Node& origin, Callback<> onAnimationComplete);

 private:
  void PlayAnimation() override;
};

}  // namespace mm
