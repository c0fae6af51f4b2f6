/*
 * Scales a label up from nothing, lifts it, fades it out, then raises Finished and destroys the
 * node. FloatText sets the text before it starts the Float coroutine, because the plate is sized
 * from the label's current text. Float sets the flag that Dismiss checks.
 */
#include "home/effects/floating_text.h"

#include "kit/kit.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kPopSeconds = 0.2f;
constexpr float kRiseDelay = 0.15f;
constexpr float kRise = 150;
constexpr float kRiseSeconds = 1.4f;
constexpr float kFadeSeconds = 0.2f;
// The plate's margin around a message, in units of its font size.
constexpr float kPlatePadX = 0.6f;
constexpr float kPlatePadY = 0.35f;

}  // namespace

void FloatingText::Build() {
  SetScale(0);
  SetSortOrder(kit::Order::Effects + 1);
  _plate = kit::Panel(*this, kit::Surface::Dark, {});
  _plate->SetActive(false);
  _textToFloat = kit::Label(*this, "", kit::TitleText(85));
}

void FloatingText::FloatText(const std::string& textToSet, float floatingTime, bool isNumeric) {
  SetText(textToSet, isNumeric);
  SetActive(true);
  Float(floatingTime);
}

void FloatingText::SetText(const std::string& text, bool isNumeric) {
  const bool hasPlus = text.starts_with('+');
  // For a number, "+1500" loses its plus before parsing and gets it back in front of the grouped
  // digits. Text that doesn't parse is shown unchanged.
  const auto number = isNumeric ? ParseInt(text.substr(hasPlus ? 1 : 0)) : std::nullopt;
  _textToFloat->SetText(number ? (hasPlus ? "+" : "") + WithThousands(*number) : text);
  FitPlate(isNumeric);
}

void FloatingText::FitPlate(bool isNumeric) {
  _plate->SetActive(!isNumeric);
  if (isNumeric) return;
  const float fontSize = _textToFloat->Style().size;
  _plate->SetSize(_textToFloat->PreferredSize() +
                  Vec2{2 * kPlatePadX * fontSize, 2 * kPlatePadY * fontSize});
}

void FloatingText::Dismiss() {
  // This way out doesn't raise Finished.
  if (_isFloating) Destroy();
}

Task<> FloatingText::Float(float floatingTime) {
  _isFloating = true;
  Animate(*this).ScaleTo(1, kPopSeconds);
  co_await WaitSeconds(kRiseDelay);
  Animate(*this).MoveBy({0, kRise}, kRiseSeconds);
  // Counted from the start of the rise: a floatingTime of 0.75 begins the fade at 0.9 s, while the
  // rise is still running.
  co_await WaitSeconds(floatingTime);
  Animate(*this).FadeTo(0, kFadeSeconds).SetUnscaled();
  co_await WaitSeconds(kFadeSeconds);
  Finished.Raise();
  Destroy();
}

}  // namespace mm
