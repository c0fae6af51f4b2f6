#pragma once

#include "engine/scene/node.h"

namespace mm {

class NextGameUnlockAnimationManager;
class ProgressionSlider;

// The bar that slides in from the right of the home to show the way to the next mini-game.
class NextGameSliderManager : public Node {
 public:
  static constexpr float VISIBLE_X_POS = -101.5f;
  static constexpr float UNVISIBLE_X_POS = 340;

  // Fills the bar to the stored progress.
  void UpdateNextGameSlider();
  bool IsNewGameUnlockPending() const { return _isNewGameUnlockPending; }
  // Claims the next game and plays its unlock, which takes up to 8.7 seconds.
  void UnlockNewGame();
  void OnSliderClicked();
  void SetValues(int newValue, int maxValue);
  bool IsOpen() const { return _slidingPart->Position().x < 0; }

 protected:
  void Build() override;
  void OnStart() override;

 private:
  void Refresh();
  void TurnOff();
  void AddProgression(int newValue);
  void ToggleSliderVisibillity();
  Task<> AnimateSliderToOpen();
  Task<> AnimateSliderToClose();
  Tween SlideTo(float x);
  Task<> PlayUnlock(int gameId);

  Ref<Node> _parentContainer, _slidingPart, _panel;
  Ref<ProgressionSlider> _discoBallsSlider;
  Ref<NextGameUnlockAnimationManager> _nextGameUnlockAnimationManager;
  // The slide in, and then the wait before the slider closes by itself.
  Task<> _opening;
  bool _isIdle = true;
  bool _isNewGameUnlockPending = false;
};

}  // namespace mm
