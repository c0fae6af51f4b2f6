#pragma once

namespace mm::block_placement::Orvane {

// The three shape containers under the board.
enum class ShapeSlot { Left = 0, Centre = 1, Right = 2 };

// What a press on a piece depends on outside the piece.
struct PressState {
  // The scene takes no input: the host pauses the game, or the goal intro, a lesson, the booster
  // overlay or a turn of a piece holds it, or the level is not played.
  bool gamePaused = false;
  bool level_finished = false;
  bool tilePicked = false;    // another piece is held
  bool canPressShape = true;  // no other piece is being handled
  int currTutorialStep = -1;  // 1, 2 or 3 let only the left, centre or right piece move
};

// During tutorial steps 1 to 3 only the piece of that step's container may move.
bool CanBeMoved(int currTutorialStep, ShapeSlot slot);

// A piece's press, drag and release. Only a press it accepted can drag or drop the piece, so a
// refused or force-released press never fills cells.
class ShapePress {
 public:
  explicit ShapePress(ShapeSlot slot) : slot_(slot) {}

  // True when the press picks the piece up.
  bool OnPointerDown(const PressState& state);
  // True while the piece follows the finger.
  bool shouldDrag() const { return shouldDrag_; }
  void OnDrag();
  bool dragHappened() const { return dragHappened_; }
  // True when the drop is to be tried. Ends the press either way.
  bool OnPointerUp();
  // Ends the press without a drop, as when the piece is taken from the finger.
  void ForceRelease() { shouldDrag_ = false; }

 private:
  ShapeSlot slot_;
  bool shouldDrag_ = false;
  bool dragHappened_ = false;
};

}  // namespace mm::block_placement::Orvane
