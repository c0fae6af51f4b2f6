#pragma once

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

class Animator;
class VipWelcomeFirstTransition;

// The VIP lounge that stands behind the home in VIP mode, with its curtains and music cues.
class VIPPrefabManager : public Node {
 public:
  static constexpr int kLoungeCount = 3;
  // The games' background in a lounge, counted from 0.
  static Sprite GamesBg(int loungeIndex);

  // For the welcome it stays unseen until the curtains have closed.
  explicit VIPPrefabManager(bool isOnboarding) : _isOnboarding(isOnboarding) {}

  void OnVIPOpendIdle();
  void OnVIPOnboarding();
  void OnVIPOpen();

 private:
  void Build() override;
  void OnCreate() override;
  Task<> PlayVipBgMusic();

  bool _isOnboarding;
  Ref<Animator> _vipAnimator;
  Ref<Node> _onboardingContainer;
  Ref<VipWelcomeFirstTransition> _vipWelcomeFirstTransition;
};

}  // namespace mm
