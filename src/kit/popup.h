#pragma once

#include <functional>
#include <string>

#include "engine/ui/layout.h"
#include "kit/buttons.h"

namespace mm::kit {

struct PopupOptions {
  std::string title;
  // For the red cross and the back key; without it there is neither.
  std::function<void()> onClose;
  float width = 940;
  // 0 follows the content.
  float height = 0;
  float spacing = 30;
  bool vip = false;
  // Opens on the real clock, for a window shown while the game's time stands still.
  bool unscaled = false;
};

// The cream inside of a popup: a column, around which the frame grows.
class PopupBody : public Column {
 public:
  using Column::Column;

  // The whole window, for decorations outside the column and for moving it.
  Node& Frame() const { return *_frame; }
  Text& Title() const { return *_title; }
  // Empty without `onClose`.
  Ref<PushButton> Close() const { return _close; }
  // The room inside the padding.
  float InnerWidth() const;

 private:
  friend class PopupWindow;
  Ref<Node> _frame;
  Ref<Text> _title;
  Ref<PushButton> _close;
};

// Adds a dimmer and a framed window with a title to `root`, and overshoots in with its sound.
PopupBody& Popup(Node& root, PopupOptions options);
// Shrinks away the popups under `root` (or fades `root`, if it has none), taking no more input.
Task<> PopOut(Node& root);

}  // namespace mm::kit
