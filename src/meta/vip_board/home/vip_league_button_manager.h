#pragma once

#include "kit/buttons.h"

namespace mm {

// The home's button to the VIP league. So far it only accepts the welcome; there is no board.
class VIPLeagueButtonManager : public kit::Pressable {
 public:
  void SetData(bool isOnboarding) { _isOnboarding = isOnboarding; }
  void OnButtonPressed();
  void AnimateDiceRewardCollect(int amount);
  // Where the pointing hand presses this button, clear of its caption.
  Node& HandSpot();

  Ref<Node> handAnim;

 private:
  void Build() override;

  bool _isOnboarding = false;
};

}  // namespace mm
