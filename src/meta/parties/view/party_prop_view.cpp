/*
 * Shows one prop of a party: a picture with an optional shadow, an entrance and a looping idle
 * motion. The nodes are nested so that motions do not overwrite each other: the prop holds its
 * sideways place, one node inside carries the entrance and a deeper one the idle motion. PlayIdle
 * and PlayAppear first make these parts if needed, and the entrance clip hands over to the idle
 * clip by name. Freezing and the width limit may be set before the parts exist; they are stored
 * and applied once the parts are made.
 */
#include "meta/parties/view/party_prop_view.h"

#include <algorithm>
#include <cmath>

#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kEntranceSeconds = 0.7f;
constexpr float kLandingTime = 0.3f;
constexpr float kDropHeight = 420;
constexpr float kShadowWidthShare = 0.9f;
constexpr float kWidestShadow = 380;
constexpr float kShadowFlatness = 0.22f;

// Starts and ends on the same value, so a clip of length `period` loops without a jump. Swing(2.6,
// -4, 4) goes from -4 to 4 at 1.3 seconds and is back at 2.6.
Clip::Keys<float> Swing(float period, float from, float to) {
  return {{0, from}, {period / 2, to}, {period, from}};
}

// Hanging props turn about their top, the others about their foot.
bool Hangs(const PartyProp& prop) { return prop.motion == "swing" || prop.motion == "sweep"; }

// A fraction that differs from prop to prop, so that neighbours do not move in step.
float PhaseOf(const PartyProp& prop) {
  // For x 100 and y 200 the sum is 1.37 + 1.42 = 2.79, which gives 0.79. The absolute value keeps
  // the result from 0 up to 1 for negative coordinates too.
  return std::fmod(std::abs(prop.x * 0.0137f + prop.y * 0.0071f), 1.f);
}

}  // namespace

void PartyPropView::Build() {
  // Turns layout coordinates, counted from the top left with y downwards, into offsets from the
  // backdrop's middle with y upwards.
  SetPosition({_prop.x - kBackdropWidth / 2, kBackdropHeight / 2 - _prop.y});
}

void PartyPropView::MakeParts() {
  // The animator is made after the nodes, so its presence tells that the parts exist.
  if (_animator) return;
  // Made before the arriving node and beside it, so the shadow lies under the picture and stays on
  // the ground while the prop drops.
  _shadow = kit::Group(*this);
  _arriving = kit::Group(*this);
  // Height above the foot about which the prop turns. The mount is raised by it and the picture
  // lowered by it, so an unrotated picture still has its foot at the prop's position: for a
  // hanging prop 300 high, 300 - 300 = 0.
  const float axle = Hangs(_prop) ? _prop.height : _prop.motion == "spin" ? _prop.height / 2 : 0;
  auto& mount = kit::Group(*_arriving, {.at = {0, axle}, .rotation = _prop.rotation});
  _moving = kit::Group(mount);
  auto& picture = kit::Picture(*_moving, _prop.picture,
                               {.at = {0, -axle}, .height = _prop.height, .pivot = Anchor::Bottom});
  _picture = picture;
  if (_prop.flip) picture.SetScale({-1, 1});
  if (_prop.shadow) {
    // A picture 500 wide would give 450, so the cap makes it 380, with a height of 380 * 0.22 =
    // 83.6.
    const float width = std::min(picture.Size().x * kShadowWidthShare, kWidestShadow);
    kit::Picture(*_shadow, "parties/props/shadow",
                 {.at = {0, 6}, .width = width, .height = width * kShadowFlatness})
        .SetFit(ImageFit::Stretch);
  }
  _animator = Make<Animator>();
  _animator->Define("item_static", [this] { return IdleClip(); });
  // Applies a freeze that was asked for before there was an animator.
  SetFrozen(_frozen);
  if (_halfWidth) StayWithin();
}

void PartyPropView::PlayIdle() {
  MakeParts();
  SetActive(true);
  // Puts the entrance node back in its default place, wherever an earlier entrance left it.
  _arriving->Place({});
  _shadow->SetAlpha(1);
  _animator->Play("item_static", PhaseOf(_prop));
}

void PartyPropView::PlayAppear(float delay) {
  MakeParts();
  SetActive(true);
  // Defined anew for each entrance, since the delay is built into the times of the keys.
  _animator->Define("item_appear", AppearClip(delay)).Play("item_appear");
}

void PartyPropView::SetFrozen(bool frozen) {
  _frozen = frozen;
  if (_animator) _animator->SetSpeed(frozen ? 0 : 1);
}

void PartyPropView::KeepWithin(float halfWidth) {
  _halfWidth = halfWidth;
  // A prop not yet shown has no picture to measure: it keeps within once it has.
  if (_picture) StayWithin();
}

void PartyPropView::StayWithin() {
  const float x = _prop.x - kBackdropWidth / 2;
  const float room = *_halfWidth - _picture->Size().x / 2;
  // With a half width of 400 and a picture 200 wide, room is 300, so an x of 350 becomes 300 while
  // one of 450 is left alone. The clamp starts from the layout's x and not the current one, so
  // repeated calls do not add up.
  if (room > 0 && std::abs(x) < *_halfWidth) SetX(std::clamp(x, -room, room));
}

Clip PartyPropView::IdleClip() const {
  Node& node = *_moving;
  const std::string& motion = _prop.motion;
  if (motion == "sway") return Clip(2.6f).Rotation(node, Swing(2.6f, -4, 4)).Loop();
  if (motion == "breeze") return Clip(4.5f).Rotation(node, Swing(4.5f, -1.2f, 1.2f)).Loop();
  if (motion == "swing") return Clip(3.4f).Rotation(node, Swing(3.4f, -2.5f, 2.5f)).Loop();
  if (motion == "sweep") return Clip(4).Rotation(node, Swing(4, -14, 14)).Loop();
  if (motion == "bob") return Clip(1.6f).Y(node, Swing(1.6f, -3, 5)).Loop();
  if (motion == "pulse") return Clip(0.5f).Scale(node, Swing(0.5f, 1, 1.035f)).Loop();
  if (motion == "glow") return Clip(1).Alpha(node, Swing(1, 1, 0.78f)).Loop();
  if (motion == "drift") return Clip(9).X(node, Swing(9, -50, 50)).Loop();
  if (motion == "spin") {
    // A whole turn ends in the pose it began with, and linear easing keeps the speed even across
    // the loop.
    return Clip(12).Rotation(node, {{0, 0}, {12, -kFullTurn, Ease::Linear}}).Loop();
  }
  if (motion == "float") {
    return Clip(3.2f).Y(node, Swing(3.2f, -6, 6)).Rotation(node, Swing(3.2f, 3, -3)).Loop();
  }
  if (motion == "twinkle") {
    return Clip(1.8f).Scale(node, Swing(1.8f, 0.6f, 1)).Alpha(node, Swing(1.8f, 0.35f, 1)).Loop();
  }
  if (motion == "dance") {
    // Two hops per swing: the prop touches down at 0 and 0.5 seconds, just when it leans furthest
    // to either side.
    return Clip(1)
        .Rotation(node, Swing(1, -6, 6))
        .Y(node, {{0, 0}, {0.25f, 12}, {0.5f, 0}, {0.75f, 12}, {1, 0}})
        .Loop();
  }
  // A motion not named above leaves the prop still.
  return Clip();
}

Clip PartyPropView::AppearClip(float delay) {
  Node& node = *_arriving;
  // With a delay of 0.3 the prop lands at 0.6, is flattest at 0.7 and has its normal shape at 1.0.
  const float landing = delay + kLandingTime;
  const float end = delay + kEntranceSeconds;
  Clip clip(end);
  clip.Alpha(*_shadow, kit::FadeInKeys(delay, kLandingTime)).Then("item_static");
  if (_prop.enter == "fade") return clip.Alpha(node, kit::FadeInKeys(delay, kEntranceSeconds));

  // A short fade, so the prop is fully visible for nearly all of its movement.
  clip.Alpha(node, kit::FadeInKeys(delay, 0.12f));
  if (_prop.enter == "lower") return clip.Y(node, {{delay, kDropHeight}, {end, 0, Ease::OutBack}});

  // Added after the "fade" and "lower" entrances have returned, so those two arrive without a
  // burst.
  clip.At(landing, [this] {
    kit::Burst(*this, ToGlobal({0, _prop.height / 2}), kit::Gold.top,
               std::min(_prop.height, 200.f));
  });
  if (_prop.enter == "pop") return clip.Scale(node, kit::PopKeys(delay, kEntranceSeconds));
  // The entrance for a prop that names none of the others: it falls stretched, is squashed just
  // after landing and springs back.
  return clip.Y(node, {{delay, kDropHeight}, {landing, 0, Ease::InQuad}})
      .ScaleXY(node, {{delay, {0.85f, 1.15f}},
                      {landing, {0.9f, 1.1f}},
                      {landing + 0.1f, {1.2f, 0.78f}},
                      {end, {1, 1}, Ease::OutBack}});
}

}  // namespace mm
