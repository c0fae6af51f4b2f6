#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "hosting/records/fail_mode.h"

namespace mm {

class Animator;
class PlatformLevelEnd;
struct Game;

// The first stage of a lost level: a banner falls with the reason, then makes way for the offer
// to play on. The board stays in view above it.
class LevelFailBanner : public Scene {
 public:
  void SetData(PlatformLevelEnd& controller, const std::string& message, FailMode failMode,
               const Game& game);
  // While the shop is open.
  void HideObject();
  void ShowObject();

 private:
  void OnStart() override;
  void BuildOffer(FailMode failMode, const Game& game);
  void DefineClips();
  Task<> ShowSequence();
  void InvokeCheckContinuePlay();
  void InvokeContinuePlay();
  void TriggerHaptic();

  Ref<PlatformLevelEnd> _controller;
  Ref<Node> _dim, _banner, _message, _offer;
  Ref<Animator> _animator;
};

}  // namespace mm
