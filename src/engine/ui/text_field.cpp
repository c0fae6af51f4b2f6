/*
 * Keeps the edited string and sets the label and caret from it. Typed text and Backspace both go
 * through `SetValue`, which trims, refreshes the look and then raises `Changed`. Focus decides
 * whether input counts, and losing it raises `EditingEnded`.
 */
#include "engine/ui/text_field.h"

#include <algorithm>
#include <utility>

#include "engine/draw/shapes.h"
#include "engine/input/input_router.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kPlaceholderAlpha = 0.4f;
constexpr float kCaretWidth = 4;
constexpr float kBlinkSeconds = 0.5f;

}  // namespace

// The style is forced to start alignment because the caret is placed by the text's width from the
// left edge.
TextField::TextField(TextStyle style, std::string placeholder, int maxCharacters)
    : _style(style.Aligned(Align::Start)),
      _placeholder(std::move(placeholder)),
      _maxCharacters(maxCharacters) {
  SetTouchable(true);
}

void TextField::Build() {
  _label = Add<Text>("", _style);
  _label->Stretch();
  _caret = Placed(Add<ColorFill>(_style.color),
                  {.anchor = Anchor::Left, .width = kCaretWidth, .height = _style.size});
  // One blink takes a second, half fading out and half back. The easing keeps the caret nearly
  // solid at first, then drops it quickly.
  Animate(*_caret)
      .FadeTo(0, kBlinkSeconds)
      .SetEase(Ease::InExpo)
      .SetLoops(kForever, Looping::BackAndForth);
  Input().KeyPressed.Subscribe(*this, &TextField::OnKey);
  Input().TextTyped.Subscribe(*this, [this](const std::string& text) {
    if (_focused) SetValue(_value + text);
  });
  // The field's own pointer handler only gives focus, so presses elsewhere are heard through the
  // router.
  Input().PointerPressed.Subscribe(*this, [this](const PointerEvent& event) {
    if (!GlobalBounds().Contains(event.position)) SetFocused(false);
  });
  Refresh();
}

void TextField::SetValue(std::string value) {
  // Trimmed before the comparison, so typing into a full field changes nothing and raises no
  // event.
  value = Utf8Prefix(value, _maxCharacters);
  if (std::exchange(_value, value) == value) return;
  Refresh();
  Changed.Raise(_value);
}

void TextField::SetFocused(bool focused) {
  // Disabling a field without focus ends here, so `EditingEnded` comes once for each time focus is
  // lost.
  if (std::exchange(_focused, focused) == focused) return;
  Refresh();
  if (!focused) EditingEnded.Raise(_value);
}

void TextField::OnKey(Key key) {
  if (!_focused) return;
  if (key == Key::Enter) SetFocused(false);
  // The check for empty keeps the length asked for from becoming -1.
  if (key == Key::Backspace && !_value.empty())
    SetValue(Utf8Prefix(_value, Utf8Length(_value) - 1));
}

void TextField::Refresh() {
  _label->SetText(_value.empty() ? _placeholder : _value);
  _label->SetAlpha(_value.empty() ? kPlaceholderAlpha : 1);
  _caret->SetActive(_focused);
  // An empty field puts the caret at 0, since the label then measures the placeholder. Otherwise
  // it stands one caret's width past the text, but no further than the field's right edge.
  _caret->SetX(_value.empty() ? 0 : std::min(_label->PreferredSize().x + kCaretWidth, Size().x));
}

}  // namespace mm
