#pragma once

#include "games/connect_dots/level_master.h"

namespace mm::connect_dots {

class ZadiviDaHint;

// In the first levels, points out a square whenever the board has one.
class SquareCoach : public Mechanic {
 public:
  static constexpr float squareWaitTime = 0.6f;

  using Mechanic::Mechanic;

  // `gameLevel` is the player's level, from 1.
  void Start(int gameLevel);
  // The lesson on squares is over.
  void AllowHints();
  void OnDragStarted();

  void check_square_tutorial();
  void CheckLater(float seconds);
  void HideEffect();
  void HideLabel();
  void Hide();

 private:
  void OnCreate() override;
  void ShowLabel();

  int _gameLevel = 1;
  Ref<ZadiviDaHint> _hints;
  Ref<Node> tutorialLabel;
  Ref<Node> squareTutorialEffect;
};

}  // namespace mm::connect_dots
