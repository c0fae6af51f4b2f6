#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mm {

class Animator;
class NewGameUnlockBottomContainerManager;

// The face-down card on the next-game slider: it pulses as the bar fills, and leads the unlock.
class NextGameUnlockAnimationManager : public Node {
 public:
  // Ignored while another pulse, or an unlock, runs.
  void OpenSliderAnimation(bool isProgression);
  void StopOpenAnimation();
  Task<> NewGameUnlockedOneCard(std::string gameIcon);
  // Shows the new game on a card of every tier.
  Task<> NewGameUnlockedFourCards(std::string gameIcon);

 protected:
  void Build() override;

 private:
  void DefineClips();
  Task<> Pulse(std::string state, float seconds);
  NewGameUnlockBottomContainerManager& CardStage() const;
  Task<> FlyCardOut(std::string state);
  Task<> ShuffleIntoDeck();

  Ref<Node> _disc, _card, _cardFace;
  Ref<Animator> _animator;
  Task<> _pulse;
  bool _isUnlocking = false;
};

}  // namespace mm
