#pragma once

#include "engine/motion/tween.h"
#include "engine/scene/scene.h"

namespace mm {

class Button;

// "VIPLeagueEntrancePopup": the welcome to the VIP league on the first entry; entering opens it.
class VIPLeagueEntrancePopup : public Scene {
 public:
  static constexpr float kEnableSeconds = 1;
  static constexpr float kFadeSeconds = 2;

  void EnterVIPMode();
  void EnableEnterButton();

 private:
  void Build() override;
  void OnStart() override;

  Ref<Node> _tapToContinue;
  Ref<Button> _enterButton;
  Tween _tapToContinueTween;
  Ref<Node> _handAnim;
};

}  // namespace mm
