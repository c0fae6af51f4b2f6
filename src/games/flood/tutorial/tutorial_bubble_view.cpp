/*
 * Draws one tutorial step over the whole screen and turns a tap into its closing. Build makes the
 * dark layer, the closing area and the bubble; InitiateAsBlocked then leaves just the closing area
 * active, with _overlayLock making its taps do nothing. ConfigureBubble lays the bubble out, and
 * ShowBubble reveals it and starts the timed lock. A tap that finds the lock off hides the view
 * and raises OnTutorialClose.
 */
#include "games/flood/tutorial/tutorial_bubble_view.h"

#include <algorithm>

#include "engine/core/waits.h"
#include "engine/draw/shapes.h"
#include "engine/scene/display.h"
#include "engine/text/text.h"
#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm::flood {
namespace {

constexpr Color kDim = Color::Hex(0x14052E, 0.78f);
// The three bubbles, and the room that their text takes.
constexpr std::array<Vec2, TutorialBubbleView::kBubbleSizes> kBubbleSize{
    {{560, 230}, {760, 260}, {920, 320}}};
constexpr float kTextMargin = 44;
constexpr float kTailHeight = 36;
constexpr float kTextSize = 38;
// The bubble keeps this far from the screen's sides.
constexpr float kScreenMargin = 24;

// Closes the step when tapped; while the step is pending it only keeps taps off the board.
class ClosingArea : public Node {
 public:
  explicit ClosingArea(TutorialBubbleView& overlay) : _overlay(overlay) {}

 private:
  void OnCreate() override {
    Stretch();
    SetTouchable(true);
  }
  void OnPointerDown(const PointerEvent& /*event*/) override { _overlay.CloseTutorialOverlay(); }

  TutorialBubbleView& _overlay;
};

}  // namespace

void TutorialBubbleView::Build() {
  Stretch();
  _darkOverlay = Add<ColorFill>(kDim);
  _darkOverlay->Stretch();
  _darkOverlay->SetSortOrder(game_order::kDim);
  _closeButton = Add<ClosingArea>(*this);
  _closeButton->SetSortOrder(game_order::kOverlay);
  _bubble = kit::Group(*this, {.name = "Bubble"});
  _bubble->SetSortOrder(game_order::kOverlay + 1);
  // The pictures count from 1, as bubbleSize does. Their pivot at the bottom centre puts the
  // tail's tip at the bubble's own position.
  for (int size = 0; size < kBubbleSizes; ++size) {
    _bubbleImages[size] = kit::Picture(*_bubble, fmt::format("flood/tutorial/bubble_{}", size + 1),
                                       {.width = kBubbleSize[size].x,
                                        .height = kBubbleSize[size].y,
                                        .pivot = {0.5f, 0},
                                        .active = false});
  }
  TextStyle style = kit::InkText(kTextSize);
  style.wrap = true;
  _bubbleText = kit::Label(*_bubble, "", style, {.name = "BubbleText"});
}

void TutorialBubbleView::InitiateAsBlocked() {
  _bubble->SetActive(false);
  _darkOverlay->SetActive(false);
  _closeButton->SetActive(true);
  _overlayLock = true;
}

void TutorialBubbleView::ConfigureBubble(Vec2 anchor, const std::string& text, int bubbleSize) {
  const bool known = bubbleSize >= 1 && bubbleSize <= kBubbleSizes;
  // An unknown size, such as 0, still lays the text out by the first bubble's measures, while the
  // loop below leaves all the pictures off.
  const Vec2 size = kBubbleSize[known ? bubbleSize - 1 : 0];
  for (int i = 0; i < kBubbleSizes; ++i) {
    _bubbleImages[i]->SetActive(i == bubbleSize - 1);
  }
  // The tail points at the anchor; the bubble stays on the screen.
  const Rect canvas = Display().CanvasRect();
  // The widest bubble gives 920 / 2 + 24 = 484, the least distance of its centre from either side.
  // The limit wins over the anchor.
  const float halfWidth = size.x / 2 + kScreenMargin;
  const float x = std::clamp(anchor.x, canvas.min.x + halfWidth, canvas.max.x - halfWidth);
  _bubble->SetPosition({x, std::min(anchor.y, canvas.max.y - size.y - kScreenMargin)});
  _bubbleText->SetText(text);
  // The tail's strip takes no text: the first bubble, 560 by 230, leaves 472 by 106, placed 36 +
  // 194 / 2 = 133 above the tip.
  _bubbleText->SetSize({size.x - 2 * kTextMargin, size.y - kTailHeight - 2 * kTextMargin});
  _bubbleText->SetPosition({0, kTailHeight + (size.y - kTailHeight) / 2});
}

void TutorialBubbleView::ShowBubble(bool active) {
  _bubble->SetActive(active);
  if (active) {
    kit::PopIn(*_bubble);
    _locking = LockOverlay();
  } else {
    // With no bubble to read, a tap may close the step at once. Stopping the countdown keeps it
    // from clearing a lock that is set later.
    _locking.Stop();
    _overlayLock = false;
  }
}

Task<> TutorialBubbleView::LockOverlay() {
  _overlayLock = true;
  co_await WaitSeconds(kLockSeconds);
  _overlayLock = false;
}

void TutorialBubbleView::ShowDarkOverlay(bool active) { _darkOverlay->SetActive(active); }

void TutorialBubbleView::SetCloseOnTap(bool active) { _closeButton->SetActive(active); }

void TutorialBubbleView::CloseTutorialOverlay() {
  if (_overlayLock) return;
  SetActive(false);
  // Raised last, because a subscriber may destroy this view.
  OnTutorialClose.Raise();
}

}  // namespace mm::flood
