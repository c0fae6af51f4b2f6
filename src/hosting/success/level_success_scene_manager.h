#pragma once

#include "engine/core/cancellation.h"
#include "engine/scene/scene.h"

namespace mm {

class Animator;
class AudioSource;
class LevelSuccessRewardsController;

// The scene of a won level. It credits nothing: the level's character cheers, the game is put
// away, and the reward screen shows what has been paid.
class LevelSuccessSceneManager : public Scene {
 private:
  void Build() override;
  void OnStart() override;
  Task<> PlayCharacterAnimation();
  void OnPointerPressed();
  void OnCharacterAnimationDone(bool isSkipped);
  void HideGameShowHome();

  Ref<Node> _character;
  Ref<Animator> _levelEndCharacterAnimator;
  Ref<AudioSource> _characterAudioSource;
  Ref<LevelSuccessRewardsController> _levelSuccessRewardsController;
  CancellationSource _cancellationTokenSource;
  bool _canSkip = false;
  bool _characterAnimationDone = false;
};

}  // namespace mm
