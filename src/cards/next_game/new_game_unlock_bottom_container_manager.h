#pragma once

#include <string>

#include "engine/motion/clip.h"
#include "engine/scene/node.h"

namespace mm {

class Animator;
class Image;

// The stage on which a newly unlocked game's cards are shown before they fly into the deck. It
// stands in the middle of the screen and shows only during an unlock.
class NewGameUnlockBottomContainerManager : public Node {
 public:
  // Darkens the home ahead of the cards.
  void Show();
  // The plate that names the game under its cards.
  void SetGameTitle(const std::string& title);
  void PlayGameUnlockedOneCardAnimation(const std::string& gameIcon);
  void PlayGameUnlockedFourCardsAnimation(const std::string& gameIcon);
  void OnAnimationDone();

 protected:
  void Build() override;

 private:
  Clip Presentation(float firstFlight);
  void Deal(int tier, const std::string& gameIcon, const Spot& shown, float flightDelay);

  Ref<Node> _stage, _backdrop, _confetti, _banner, _cards;
  Ref<Image> _title;
  Ref<Animator> _animator;
};

}  // namespace mm
