#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mm {
class GameLabelText;
class TutorialHand;
}  // namespace mm

namespace mm::block_placement {

// The first level's coaching: a caption over the board, and a hand that drags from a slot to the
// step's target, again and again.
class HandTutorial : public Node {
 public:
  // The caption stands at the global height `captionY`.
  explicit HandTutorial(float captionY) : _captionY(captionY) {}

  void ShowCaption(const std::string& text);
  void hideText();
  // Starts the hand after `delay`, from and to global points.
  void animate_hand(Vec2 from, Vec2 to, float delay);
  void killHandMovement();
  // Hides the hand where it is; its loop goes on.
  void hideHand();

 private:
  void Build() override;
  Task<> HandLoop(Vec2 from, Vec2 to, float delay);

  const float _captionY;
  Ref<TutorialHand> tutorialHand;
  Ref<GameLabelText> tutorialLabel;
  Task<> handCor;
};

}  // namespace mm::block_placement
