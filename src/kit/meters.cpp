/*
 * Shows amounts as a balance pill, a progress bar and a count badge. Build creates the pictures
 * and labels, and the setters for text and hue write to them, so they need Build to have run. The
 * pill and the bar can jump to a value or move there over time, and either way a new value first
 * stops the motion still running.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "kit/basics.h"
#include "kit/motions.h"
#include "kit/widgets.h"
#include "platform/strings.h"

namespace mm::kit {
namespace {

constexpr Vec2 kPillSize{320, 76};
constexpr float kPillIconSide = 104;
constexpr Vec2 kBarSize{600, 56};
constexpr float kBarRim = 5;
constexpr float kBarCaptionSize = 38;

}  // namespace

BalancePill::BalancePill(Sprite icon) : _iconSprite(std::move(icon)) { SetSize(kPillSize); }

void BalancePill::Build() {
  Picture(*this, "kit/pill").Stretch();
  _icon = Picture(
      *this, _iconSprite,
      {.anchor = Anchor::Left, .at = {24, 2}, .width = kPillIconSide, .height = kPillIconSide});
  _text = Label(*this, "0", {.size = 46});
  _text->Stretch({84, 0, 34, 0});
}

void BalancePill::SetAmount(long long amount) {
  // A count still running would overwrite the new amount on its next step.
  _text->KillTweens();
  _shown = amount;
  _text->SetText(WithThousands(amount));
}

void BalancePill::CountTo(long long amount, float seconds) {
  _text->KillTweens();
  // Starts from what is shown now: a count from 100 to 200 that is interrupted at 150 goes on from
  // 150.
  Animate(*_text).Value(0, 1, seconds, [this, from = _shown, amount](float progress) {
    _shown = from + std::llround(static_cast<double>(amount - from) * progress);
    _text->SetText(WithThousands(_shown));
  });
}

void BalancePill::Bump() { kit::Bump(*_icon); }

ProgressBar::ProgressBar(const Hue& hue) : _hue(hue) { SetSize(kBarSize); }

void ProgressBar::Build() {
  Picture(*this, "kit/pill").Stretch();
  _fill = Picture(*this, BarFillSprite(_hue),
                  {.anchor = Anchor::Left, .at = {kBarRim, 0}, .pivot = Anchor::Left});
  _caption = Label(*this, {}, TitleText(kBarCaptionSize));
  _caption->Stretch({20, 0, 20, 0});
}

void ProgressBar::SetValue(float value) {
  // Only the number changes here; AfterUpdate turns it into the width of the fill.
  _filling.Kill();
  _value = std::clamp(value, 0.f, 1.f);
}

Tween ProgressBar::FillTo(float value, float seconds) {
  _filling.Kill();
  _filling = Animate(*this).Value(_value, std::clamp(value, 0.f, 1.f), seconds,
                                  [this](float shown) { _value = shown; });
  return _filling;
}

void ProgressBar::SetCaption(std::string caption) { _caption->SetText(std::move(caption)); }

void ProgressBar::SetSteps(int done, int total) {
  // A total of 0 gives an empty bar instead of a division by zero. With 12 of 10 the bar is just
  // full, while the caption still reads "12/10".
  SetValue(total > 0 ? static_cast<float>(done) / total : 0);
  SetCaption(fmt::format("{}/{}", done, total));
}

void ProgressBar::SetHue(const Hue& hue) {
  _hue = hue;
  _fill->SetSprite(BarFillSprite(hue));
}

void ProgressBar::AfterUpdate() {
  // A bar of 600 x 56 has 590 x 46 inside the rim. Half gives a width of 295, while 0.02 would
  // give 11.8 and is widened to 46. Zero would be widened as well, which is why the fill is then
  // not drawn.
  const Vec2 inside = Size() - 2 * kBarRim;
  // Never narrower than its round ends.
  _fill->SetSize({std::max(inside.x * std::min(_value, 1.f), inside.y), inside.y});
  _fill->SetDrawn(_value > 0);
}

CountBadge::CountBadge(const Hue& hue, float diameter) : _hue(hue) { SetSize(Vec2(diameter)); }

void CountBadge::Build() {
  const float diameter = Size().x;
  _disc = Picture(*this, {});
  _disc->Stretch();
  _text = Label(*this, {}, {.size = diameter * 0.56f}, {.width = diameter * 0.72f});
  SetHue(_hue);
}

void CountBadge::SetCount(int count) {
  if (count > 0) return SetText(std::to_string(count));
  SetActive(false);
}

void CountBadge::SetText(std::string text) {
  // Must be worked out before the badge and its text change. A badge that reappears or gets
  // another text bumps; the same text, or the first one on an active badge, does not.
  const bool changes = !IsActiveSelf() || (text != _text->GetText() && !_text->GetText().empty());
  SetActive(true);
  _text->SetText(std::move(text));
  if (changes) Bump(*_disc, 0.3f);
}

void CountBadge::SetHue(const Hue& hue) {
  _hue = hue;
  _disc->SetSprite("kit/badge_" + std::string(hue.name));
}

}  // namespace mm::kit
