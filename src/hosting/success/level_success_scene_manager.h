#pragma once

#include <vector>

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
  Task<> AskAheadForPictures();
  void OnPointerPressed();
  void OnCharacterAnimationDone(bool isSkipped);
  void HideGameShowHome();

  Ref<Node> _character;
  // What pops in from nothing, in the order in which it first shows.
  std::vector<Ref<Node>> _poppingParts;
  Ref<Animator> _levelEndCharacterAnimator;
  Ref<AudioSource> _characterAudioSource;
  Ref<LevelSuccessRewardsController> _levelSuccessRewardsController;
  CancellationSource _cancellationTokenSource;
  bool _canSkip = false;
  bool _characterAnimationDone = false;
};

}  // namespace mm
