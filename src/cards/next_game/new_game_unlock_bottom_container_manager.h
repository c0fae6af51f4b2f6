#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace mm {

class Animator;

// The stage on which a newly unlocked game's cards are shown before they fly into the deck. It
// stands in the middle of the screen and is active only during an unlock.
class NewGameUnlockBottomContainerManager : public Node {
 public:
  void PlayGameUnlockedOneCardAnimation(const std::string& gameIcon);
  void PlayGameUnlockedFourCardsAnimation(const std::string& gameIcon);
  void OnAnimationDone();

 protected:
  void Build() override;

 private:
  void Present(const std::string& state, const std::string& gameIcon, int tiers, float firstFlight);
  Node& AddCard(int tier, const std::string& gameIcon, float offset, float scale);
  Task<> FlyToDeck(Ref<Node> card, float delay);

  Ref<Node> _backdrop, _banner, _cards;
  Ref<Animator> _animator;
};

}  // namespace mm
