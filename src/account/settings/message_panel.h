#pragma once

#include <functional>
#include <string>

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "kit/palette.h"

namespace mm::kit {
class PopupBody;
}

namespace mm {

// A popup over all of its parent, made afresh each time it is shown: a picture, a sentence and
// one button. It starts hidden.
class MessagePanel : public Node {
 public:
  struct Content {
    std::string name;
    std::string title;
    Sprite picture;
    std::string text;
    std::string button = "OK";
    kit::Hue hue = kit::Green;
    std::function<void()> onButton;
    // Without it the panel has no red cross.
    std::function<void()> onClose;
    // Adds more under the sentence.
    std::function<void(kit::PopupBody&)> extra;
  };

  explicit MessagePanel(Content content) : _content(std::move(content)) {}

  // Shrinks the window away, then hides the panel.
  Task<> Hide();
  bool IsShown() const { return IsActiveSelf(); }
  // Empty until the panel is first shown.
  Ref<Button> ActionButton() const { return _button; }

 private:
  void Build() override;
  void OnEnable() override;

  Content _content;
  Ref<Node> _window;
  Ref<Button> _button;
};

}  // namespace mm
