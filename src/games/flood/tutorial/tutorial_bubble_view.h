#pragma once

#include <array>
#include <string>

#include "engine/core/event.h"
#include "engine/core/task.h"
#include "games/common/view.h"

namespace mm {
class Image;
class Text;
}  // namespace mm

namespace mm::flood {

// A tutorial step on the screen: a speech bubble in one of three sizes, a dark layer, and a
// closing area over the whole screen that a tap closes the step with. It starts blocked, taking
// taps and showing nothing, until its step is displayed.
class TutorialBubbleView : public View {
 public:
  static constexpr int kBubbleSizes = 3;
  // A bubble that has just shown takes no tap for this long, so that a tap meant for the board
  // does not close it unread.
  static constexpr float kLockSeconds = 0.7f;

  void InitiateAsBlocked();
  // Puts the bubble's tail at a global point, with the text; sizes 1 to 3 pick the bubble, any
  // other shows none.
  void ConfigureBubble(Vec2 anchor, const std::string& text, int bubbleSize);
  void ShowBubble(bool active);
  void ShowDarkOverlay(bool active);
  void SetCloseOnTap(bool active);
  void CloseTutorialOverlay();
  bool IsLocked() const { return _overlayLock; }

  Event<> OnTutorialClose;

 private:
  void Build() override;
  Task<> LockOverlay();

  Ref<Node> _darkOverlay;
  Ref<Node> _closeButton;
  Ref<Node> _bubble;
  std::array<Ref<Image>, kBubbleSizes> _bubbleImages;
  Ref<Text> _bubbleText;
  bool _overlayLock = false;
  Task<> _locking;
};

}  // namespace mm::flood
