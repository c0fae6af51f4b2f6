/*
 * Shows a counter bomb and its number. SetCounter writes the number at once, while CountTo plays a
 * flip; both need the label that Build makes. remainingCounter takes the new value before the flip
 * begins, so it may be ahead of the label.
 */
#include "games/block_placement/views/counter_bomb.h"

#include <fmt/format.h>

#include "games/block_placement/template/tweens.h"
#include "kit/kit.h"

namespace mm::block_placement {
namespace {

namespace UITween = Orvane::UITween;

constexpr float kFlipSeconds = 0.15f;
constexpr float kTextSize = 0.42f;
// The count sits on the bomb's body, below the fuse.
constexpr Vec2 kTextAt{0, -0.06f};
constexpr float kRingScale = 1.25f;
constexpr float kRingPulse = 0.08f;

}  // namespace

void Bomb::Build() {
  SetSize(Vec2(_side));
  ringParticle = kit::Picture(*this, "block_placement/bomb_ring",
                              {.width = _side * kRingScale, .active = false});
  kit::Picture(*this, "block_placement/counter_bomb", {.width = _side});
  txtCounter = kit::Label(*this, fmt::format("{}", remainingCounter),
                          kit::TitleText(_side * kTextSize), {.at = kTextAt * _side});
}

void Bomb::SetCounter(int n) {
  remainingCounter = n;
  txtCounter->SetText(fmt::format("{}", n));
}

void Bomb::CountTo(int n) {
  remainingCounter = n;
  // Two counts in quick succession would otherwise both write the label. The new flip shrinks it
  // from whatever scale it had reached.
  _flipping.Stop();
  _flipping = Flip(n);
}

Task<> Bomb::Flip(int n) {
  co_await UITween::LocalScale(*this, *txtCounter, 0, kFlipSeconds);
  // Changed at scale 0, where the swap cannot be seen.
  txtCounter->SetText(fmt::format("{}", n));
  // The ring stays on after the first flip, so the test keeps later ones from starting another
  // pulse on it.
  if (!ringParticle->IsActiveSelf()) {
    ringParticle->SetActive(true);
    kit::Pulse(*ringParticle, kRingPulse);
  }
  co_await UITween::LocalScale(*this, *txtCounter, 1, kFlipSeconds);
}

}  // namespace mm::block_placement
