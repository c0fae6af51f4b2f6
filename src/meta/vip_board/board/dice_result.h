#pragma once

#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"

namespace mm {

class Image;
class ParticleEmitter;

// The die as it falls on one face, in one of three ways.
class DiceResult : public Node {
 public:
  enum class RollsAnimations { ROLL_1 = 0, ROLL_2 = 1, ROLL_3 = 2 };
  static constexpr int kRollCount = 3;

  // The face from 1 to 6 on which it comes to rest.
  explicit DiceResult(int face) : _face(face) {}

  // Gives the roll played, which is also the index of its sound.
  int AnimateRoll();

  // Called by the roll animations.
  void OnRollAnimationDone() { DiceRolled.Raise(); }
  void OnTurnOnStartParticles();
  void OnTurnOnEndParticles();
  void OnTurnOffParticles();
  void TriggerHapticFeedback();

  Animator& DiceAnimator() const { return *_animator; }

  Event<> DiceRolled;

 private:
  void Build() override;
  void DefineClips();
  Clip RollClip(int roll);

  int _face;
  Ref<Animator> _animator;
  Ref<Node> _diceMesh;
  Ref<Image> _faceImage;
  Ref<ParticleEmitter> StartParticlesAnimator, EndParticlesAnimator;
};

}  // namespace mm
