#pragma once

#include "kit/buttons.h"

namespace mm {

// The home's button to the VIP league. So far it only accepts the welcome; there is no board.
class VIPLeagueButtonManager : public kit::Pressable {
 public:
  void SetData(bool isOnboarding) { _isOnboarding = isOnboarding; }
  void OnButtonPressed();
  void AnimateDiceRewardCollect(int amount);

  Ref<Node> handAnim;

 private:
  void Build() override;

  bool _isOnboarding = false;
};

}  // namespace mm
