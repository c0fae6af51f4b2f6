/*
 * Defines the clips behind the state names that DotView::PlayAnimation accepts. Each entry is a
 * function that builds its clip from the body, the glow and, through WithLinks, the four link
 * segments. PlayAnimation resets body and glow and holds the links before a state starts, so a
 * clip lists only what it moves. A state without WithLinks leaves the links at the end of their
 * last move.
 */
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/link_shape_view.h"
#include "kit/motions.h"

namespace mm::connect_dots {
namespace {

using enum ConnectedDirectionEnum;

// Where selection ends and where dot_unselected and dot_square begin, so that the body doesn't
// jump between these states.
constexpr float kSelectedScale = 0.96f;
constexpr float kLinkGrowSeconds = 0.12f;
constexpr float kLinkShrinkSeconds = 0.1f;

// Stretched on the way down, squashed on landing.
Clip Landing(Node& body) {
  // Matches the position tween of FallTo and DropTo, so the squash follows arrival: most stretched
  // at 0.22 s, flattest at 0.3 s, at rest at 0.49 s.
  constexpr float kLands = DotView::kFallSeconds;
  return Clip(kLands + 0.24f)
      .ScaleXY(body, {{0, {1, 1}},
                      {kLands - 0.03f, {0.92f, 1.1f}},
                      {kLands + 0.05f, {1.14f, 0.84f}},
                      {kLands + 0.15f, {0.96f, 1.05f}},
                      {kLands + 0.24f, {1, 1}}})
      .Y(body, {{kLands, 0}, {kLands + 0.05f, -10}, {kLands + 0.15f, 9}, {kLands + 0.24f, 0}});
}

}  // namespace

// A board has many dots and each uses few states, so the clips are made on demand.
void DotView::DefineMoveClips() {
  // With no seconds given, the links are drawn in at once.
  dot_animator->Define("dot_idle", [this] { return WithLinks(Clip(), Empty); });
  dot_animator->Define("dot_fall", [this] { return WithLinks(Landing(*_body), Empty); });
  dot_animator->Define("dot_drop", [this] { return WithLinks(Landing(*_body), Empty); });
  // The body stays still for as long as a fall takes, and only then squashes.
  dot_animator->Define("dot_bounce", [this] {
    return Clip(0.45f).ScaleXY(
        *_body, {{kFallSeconds, {1, 1}}, {kFallSeconds + 0.07f, {1.08f, 0.9f}}, {0.45f, {1, 1}}});
  });
  dot_animator->Define("dot_switch", [this] {
    return Clip(0.55f)
        .Scale(*_body, {{0, 1}, {0.18f, 0.5f}, {0.34f, 1.4f}, {0.55f, 1}})
        .Rotation(*_body, {{0, 0}, {0.45f, -kFullTurn}})
        .Alpha(*Glow, {{0, 0}, {0.25f, 1}, {0.55f, 0}})
        .Scale(*Glow, {{0, 0.6f}, {0.55f, 1.7f}});
  });
}

Clip DotView::SelectedClip() {
  return Clip(0.25f)
      .Scale(*_body, {{0, 1}, {0.08f, 1.25f}, {0.25f, kSelectedScale}})
      .Alpha(*Glow, kit::FadeInKeys(0, 0.06f))
      .Scale(*Glow, {{0, 0.7f}, {0.1f, 1.25f}, {0.25f, 1}});
}

// Adds a track for every side, not only those in `shape`, so that links the new shape lacks are
// drawn back. For example, a dot held with its left link out that moves to a shape with only a
// right one has both at half reach when progress is 0.5. With `seconds` at 0 the single key puts
// progress at 1 from the start.
Clip DotView::WithLinks(Clip clip, ConnectedDirectionEnum shape, float seconds) {
  const Clip::Keys<float> progress = seconds > 0
                                         ? Clip::Keys<float>{{0, 0}, {seconds, 1, Ease::OutQuad}}
                                         : Clip::Keys<float>{{0, 1}};
  for (const LinkSide side : kLinkSides) {
    clip.Value([this, shape, side](float reached) { _links->Pose(shape, side, reached); },
               progress);
  }
  return clip;
}

void DotView::DefineChainClips() {
  dot_animator->Define("dot_selected",
                       [this] { return WithLinks(SelectedClip(), Empty, kLinkShrinkSeconds); });
  dot_animator->Define("dot_unselected", [this] {
    Clip clip = Clip(0.2f)
                    .Scale(*_body, {{0, kSelectedScale}, {0.08f, 0.94f}, {0.2f, 1}})
                    .Alpha(*Glow, kit::FadeOutKeys(0, 0.15f));
    return WithLinks(std::move(clip), Empty, kLinkShrinkSeconds);
  });
  // First and last keys are equal, so the loop has no seam.
  dot_animator->Define("dot_square", [this] {
    return Clip(0.3f)
        .Rotation(*_body, {{0, -9}, {0.15f, 9}, {0.3f, -9}})
        .Scale(*_body, {{0, kSelectedScale}, {0.15f, 1.12f}, {0.3f, kSelectedScale}})
        .Alpha(*Glow, {{0, 0.6f}, {0.15f, 1}, {0.3f, 0.6f}})
        .Loop();
  });
}

// A dot that joins the chain shows itself selected and reaches out toward the dots it links to.
void DotView::DefineLinkClips() {
  // Counts through the enum by value, so its shapes must run from 0 without gaps. The name of a
  // shape is also the name of its state.
  for (int value = 0; value < kLinkShapeCount; ++value) {
    const auto shape = static_cast<ConnectedDirectionEnum>(value);
    dot_animator->Define(std::string(NameOf(shape)), [this, shape] {
      return WithLinks(SelectedClip(), shape, kLinkGrowSeconds);
    });
  }
}

void DotView::DefineBlastClips() {
  dot_animator->Define("dot_firecracker_line_select",
                       [this] { return Clip(0.3f).Scale(*_body, kit::PulseKeys(0, 0.3f)); });
  dot_animator->Define("dot_firecracker_line_select_effectsOn", [this] {
    return Clip(0.3f)
        .Scale(*_body, {{0, kSelectedScale}, {0.12f, 1.22f}, {0.3f, kSelectedScale}})
        .Alpha(*Glow, {{0, 1}});
  });
  // The body is at scale 0 from 0.3 s on and stays unseen until the next PlayAnimation places it
  // afresh.
  dot_animator->Define("dot_charge_impact", [this] {
    return Clip(0.4f)
        .Rotation(*_body, kit::ShakeKeys(0, 0.3f, 16))
        .Scale(*_body, {{0, 1}, {0.2f, 1.2f}, {0.3f, 0, Ease::InQuad}})
        .Alpha(*Glow, {{0, 0}, {0.15f, 1}, {0.3f, 0}});
  });
  dot_animator->Define("dot_charge_specialBreak", [this] {
    return Clip(0.4f).Scale(*_body, {{0, 1}, {0.2f, 1.6f}, {0.3f, 0, Ease::InQuad}});
  });
}

}  // namespace mm::connect_dots
