#pragma once

#include "engine/text/text.h"

namespace mm {

// One line that the player types into after tapping it. The caller supplies its background.
class TextField : public Node {
 public:
  TextField(TextStyle style, std::string placeholder, int maxCharacters);

  const std::string& Value() const { return _value; }
  void SetValue(std::string value);
  void SetFocused(bool focused);
  bool IsFocused() const { return _focused; }

  Event<const std::string&> Changed;
  // Enter was pressed, or the player tapped elsewhere.
  Event<const std::string&> EditingEnded;

 private:
  void Build() override;
  void OnPointerDown(const PointerEvent&) override { SetFocused(true); }
  void OnDisable() override { SetFocused(false); }
  void OnKey(Key key);
  void Refresh();

  TextStyle _style;
  std::string _placeholder, _value;
  int _maxCharacters;
  Ref<Text> _label;
  Ref<Node> _caret;
  bool _focused = false;
};

}  // namespace mm
