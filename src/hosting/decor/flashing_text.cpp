/*
 * Blinks a prompt by fading its whole node in and out without end, from when it is enabled or when
 * StartAnimation is called.
 */
#include "hosting/decor/flashing_text.h"

#include "kit/kit.h"

namespace mm {

void FlashingText::Build() { kit::Label(*this, _text, _style, {.name = "Prompt"}); }

void FlashingText::OnCreate() { SetAlpha(0); }

void FlashingText::OnEnable() {
  if (_showWhenEnabled) StartAnimation();
}

void FlashingText::StartAnimation() {
  constexpr float kFadeSeconds = 1.5f;
  // A second start must not lay another fade over the running one.
  if (_fade.IsActive()) return;
  _fade = Animate(*this).FadeTo(1, kFadeSeconds).SetLoops(kForever, Looping::BackAndForth);
}

}  // namespace mm
