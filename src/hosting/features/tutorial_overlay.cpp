#include "hosting/features/tutorial_overlay.h"

#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kOverlayDelay = 2.2f;
constexpr float kBubbleDelay = 3;
constexpr float kLockSeconds = 0.7f;
constexpr float kBubbleWidth = 820;

}  // namespace

void TutorialOverlay::Build() {
  Stretch();
  SetActive(false);

  auto& dark = Add<Button>().OnClick([this] { CloseTutorialOverlay(); });
  dark.SetName("TutorialDark");
  dark.Stretch();
  dark.SetSortOrder(game_order::kDim);
  dark.Add<ColorFill>(kit::kDimmer).Stretch();
  darkOverlay = dark;

  bubble = kit::Group(*this, {.name = "TutorialBubble"});
  bubble->SetSortOrder(game_order::kOverlay);
  closeButton = kit::Button(*this, "Got it!", kit::Green,
                            {.name = "TutorialClose",
                             .anchor = Anchor::Bottom,
                             .at = {0, 120},
                             .width = 400,
                             .height = 130})
                    .OnClick([this] { CloseTutorialOverlay(); });
  closeButton->SetSortOrder(game_order::kOverlay);
}

void TutorialOverlay::ActivateTutorialOverlay(float bubblePosition, std::string text,
                                              Vec2 setPosition, bool alternateBubble) {
  After(kOverlayDelay, [=, this] {
    Show(bubblePosition, text, setPosition, alternateBubble);
    overlayLock = true;
    After(kLockSeconds, [this] { overlayLock = false; });
  });
}

void TutorialOverlay::SetTutorialBubble(float bubblePosition, std::string text, Vec2 setPosition,
                                        bool alternateBubble) {
  After(kBubbleDelay, [=, this] {
    darkOverlay->SetActive(false);
    closeButton->SetActive(false);
    Show(bubblePosition, text, setPosition, alternateBubble);
  });
}

void TutorialOverlay::Show(float bubblePosition, const std::string& text, Vec2 setPosition,
                           bool alternateBubble) {
  SetActive(true);
  SetAlpha(0);
  Animate(*this).FadeTo(1, 0.25f);
  _alternateBubble = alternateBubble;
  ChangeTutorialBubble(bubblePosition, text, setPosition);
}

void TutorialOverlay::ChangeTutorialBubble(float bubblePosition, const std::string& text,
                                           Vec2 setPosition) {
  using Tail = kit::SpeechBubble::Tail;
  SetTutorialBubblePosition(bubblePosition, setPosition);
  bubble->DestroyChildren();
  const bool pointsUp = _alternateBubble || bubble->AnchorPoint() == Anchor::Top;
  bubble->Add<kit::SpeechBubble>("", pointsUp ? Tail::Up : Tail::Down, kBubbleWidth)
      .Words()
      .SetRichText(text);
}

void TutorialOverlay::SetTutorialBubblePosition(float bubblePosition, Vec2 setPosition) {
  if (bubblePosition > kAtPosition) {
    bubble->SetPosition({0, bubblePosition});
  } else {
    bubble->SetGlobalPosition({bubble->GlobalPosition().x, setPosition.y});
  }
}

void TutorialOverlay::SetBubbleAlignment() { bubble->SetAnchor(Anchor::Top); }

void TutorialOverlay::CloseTutorialOverlay() {
  if (overlayLock) return;
  SetActive(false);
  OnTutorialClose.Raise();
}

void TutorialOverlay::SetPassesInput(bool passes) {
  darkOverlay->SetIgnoresInput(passes);
  closeButton->SetActive(!passes);
}

}  // namespace mm
