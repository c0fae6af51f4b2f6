/*
 * Builds and drives a dimmed layer with a speech bubble and a closing button. Build makes the dark
 * layer, an empty bubble group and the button once, hidden. Show turns the node on, fades it in
 * and calls ChangeTutorialBubble, which rebuilds the bubble and has SetTutorialBubblePosition
 * place it; the two delayed entry points go through Show as well. A tap on the dark layer or the
 * button ends in CloseTutorialOverlay, which does nothing while overlayLock is set and otherwise
 * hides the node before it raises OnTutorialClose.
 */
#include "hosting/features/tutorial_overlay.h"

#include <algorithm>

#include "engine/scene/display.h"
#include "hosting/game_order.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/port/game_interactions_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kOverlayDelay = 2.2f;
constexpr float kBubbleDelay = 3;
constexpr float kLockSeconds = 0.7f;
constexpr float kBubbleWidth = 820;
constexpr Vec2 kCloseSpot{0, 120};
constexpr Vec2 kCloseSize{400, 130};
// The least room left above and below the closing button when it moves off the booster bar.
constexpr float kCloseClearance = 24;

// The global height of the lower edge of the games' top bar.
float TopBarBottom(const DisplayInfo& display) {
  return display.CanvasRect().max.y - display.SafeInsets().top - GamesHUDManager::kBarHeight;
}

// The global height of the upper edge of the games' booster bar.
float BoosterBarTop(const DisplayInfo& display) {
  return display.CanvasRect().min.y + display.SafeInsets().bottom +
         GameInteractionsManager::kBarHeight;
}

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
                             .at = kCloseSpot,
                             .width = kCloseSize.x,
                             .height = kCloseSize.y})
                    .OnClick([this] { CloseTutorialOverlay(); });
  closeButton->SetSortOrder(game_order::kOverlay);
}

void TutorialOverlay::ActivateTutorialOverlay(float bubblePosition, std::string text,
                                              Vec2 setPosition, bool alternateBubble) {
  // The text is captured by value because it has to outlive this call. The lock starts when the
  // overlay shows, not when this is called, so closing works from about 2.2 + 0.7 = 2.9 s after
  // the call.
  After(kOverlayDelay, [=, this] {
    Show(bubblePosition, text, setPosition, alternateBubble);
    overlayLock = true;
    After(kLockSeconds, [this] { overlayLock = false; });
  });
}

void TutorialOverlay::SetTutorialBubble(float bubblePosition, std::string text, Vec2 setPosition,
                                        bool alternateBubble) {
  After(kBubbleDelay, [=, this] {
    // These switches outlast this call: Show activates the parent node only, not the two children.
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
  // Stored before the bubble is rebuilt, since ChangeTutorialBubble reads it to choose the tail.
  // Later text changes keep the direction of the last Show.
  _alternateBubble = alternateBubble;
  ChangeTutorialBubble(bubblePosition, text, setPosition);
}

void TutorialOverlay::ChangeTutorialBubble(float bubblePosition, const std::string& text,
                                           Vec2 setPosition) {
  using Tail = kit::SpeechBubble::Tail;
  // Only the children are replaced, so the group's anchor and sort order survive a change of text.
  bubble->DestroyChildren();
  const bool pointsUp = _alternateBubble || bubble->AnchorPoint() == Anchor::Top;
  auto& made = bubble->Add<kit::SpeechBubble>("", pointsUp ? Tail::Up : Tail::Down, kBubbleWidth);
  made.Words().SetRichText(text);
  speech = made;
  // Comes after `speech` is set, because the placement reads the new bubble's height.
  SetTutorialBubblePosition(bubblePosition, setPosition);
}

void TutorialOverlay::SetTutorialBubblePosition(float bubblePosition, Vec2 setPosition) {
  if (bubblePosition > kAtPosition) {
    bubble->SetPosition({0, bubblePosition});
  } else {
    const float halfHeight = speech ? speech->Size().y / 2 : 0;
    // Stops the bubble's centre half its height below the bar. With the bar's edge at 1500 and a
    // bubble 300 high, y is at most 1350.
    const float y = std::min(setPosition.y, TopBarBottom(Display()) - halfHeight);
    bubble->SetGlobalPosition({bubble->GlobalPosition().x, y});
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

void TutorialOverlay::PlaceCloseButtonBelow(float above) {
  // Back to the foot first, so a spot from an earlier call doesn't remain when the room is too
  // small this time.
  closeButton->SetPosition(kCloseSpot);
  const float barTop = BoosterBarTop(Display());
  const float room = above - barTop;
  // The button needs 130 + 2 * 24 = 178. With the bar's top at 300 and `above` at 500, the room is
  // 200 and the button's centre goes to 400.
  if (room >= kCloseSize.y + 2 * kCloseClearance) {
    closeButton->SetGlobalPosition({closeButton->GlobalPosition().x, barTop + room / 2});
  }
}

std::optional<Vec2> TutorialOverlay::CloseButtonSpot() const {
  if (!IsActiveInHierarchy() || !closeButton || !closeButton->IsActiveInHierarchy()) {
    return std::nullopt;
  }
  return closeButton->GlobalPosition();
}

}  // namespace mm
