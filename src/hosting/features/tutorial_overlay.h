#pragma once

#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace mm {

// The games' coaching layer: a speech bubble, over a dark layer that a tap closes. The game lifts
// what it teaches above that layer (`game_order::kLifted`).
//
// `bubblePosition` is the bubble's height from its anchor. From `kAtPosition` down, the bubble goes
// to the height of the global point `setPosition` instead, as near as it can without reaching into
// the games' top bar. Texts are rich text. The usual bubble points down, the alternate one up.
class TutorialOverlay : public Node {
 public:
  static constexpr float kAtPosition = -800;

  // At once, and without the lock on closing.
  void Show(float bubblePosition, const std::string& text, Vec2 setPosition = {},
            bool alternateBubble = false);
  // After 2.2 s.
  void ActivateTutorialOverlay(float bubblePosition, std::string text, Vec2 setPosition = {},
                               bool alternateBubble = false);
  // After 3 s, the bubble alone.
  void SetTutorialBubble(float bubblePosition, std::string text, Vec2 setPosition = {},
                         bool alternateBubble = false);
  void ChangeTutorialBubble(float bubblePosition, const std::string& text, Vec2 setPosition = {});
  void SetTutorialBubblePosition(float bubblePosition, Vec2 setPosition = {});
  // Measures the bubble's height from the top of the screen, not from its middle, and points it up
  // at the top bar.
  void SetBubbleAlignment();
  // Refused for a moment after the overlay has appeared.
  void CloseTutorialOverlay();
  // Hides the overlay without raising the event.
  void CloseTutorialBubble() { SetActive(false); }
  // Lets presses through the dark layer, for a game that closes the overlay on the first move.
  void SetPassesInput(bool passes);
  // Lifts the closing button off the booster bar, to the middle of the room between the bar and
  // the global height `above`, when it fits there; otherwise it stays at the foot of the screen.
  void PlaceCloseButtonBelow(float above);

  // Where a player taps to close the overlay; nothing while it has no closing button on show.
  std::optional<Vec2> CloseButtonSpot() const;

  Event<> OnTutorialClose;

 private:
  void Build() override;

  Ref<Node> bubble, speech, darkOverlay, closeButton;
  bool _alternateBubble = false;
  bool overlayLock = false;
};

}  // namespace mm
