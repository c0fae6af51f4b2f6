#pragma once

#include <optional>

#include "games/connect_dots/level_master.h"

namespace mm::connect_dots {

// Turns the finger's way over the board into a chain, and its release into a move.
class ChainInput : public Mechanic {
 public:
  using Mechanic::Mechanic;

  // Ends the chain with its dots bursting.
  void Commit();
  // Ends the chain and leaves its dots as they were.
  void Cancel();

  // The other dots of a closed square's colour are shaking.
  bool IsSquareActive() const { return !_shaking.empty(); }

 private:
  void OnCreate() override;
  void onDragStarted(Vec2 position);
  void onDrag(Vec2 position);
  void onDragEnded();
  Task<> waitComboText();

  void ShowStep(const ChainStep& step);
  void ShowJoined(const Dots& dots);
  void ShowLeft();
  void ShakeSquareTiles();
  void RemoveSquareAnimation();
  void StopDrawing();
  void ShowBand(std::optional<Vec2> finger);

  Dots _shaking;
  // The chain now belongs to the move that it started.
  bool _released = false;
  // Keeps the boosters off from the touch until the chain is committed or cancelled.
  InputHolds::Hold _finger;
};

}  // namespace mm::connect_dots
