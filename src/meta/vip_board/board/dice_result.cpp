/*
 * Builds a hidden die with two spark emitters and gives its animator three roll clips that end on
 * the same face. AnimateRoll picks one clip at random, and from then on the clip drives the rest:
 * its timed callbacks start the sparks, the haptic tap and the DiceRolled event, and finally clear
 * the sparks.
 */
#include "meta/vip_board/board/dice_result.h"

#include "home/audio/haptics_manager.h"
#include "kit/kit.h"
#include "platform/random.h"

namespace mm {
namespace {

constexpr float kDieSize = 230;
constexpr float kRollSeconds = 1.15f;
constexpr float kShownSeconds = 1.9f;
constexpr int kFaces = 6;

Sprite FaceSprite(int face) { return "vip_board/die_" + std::to_string(face); }

// Particles fly at between half and full speed, so 500 gives 250 to 500. They do not play on
// start, but wait for the clip's callbacks.
ParticleSettings Sparks(int burst, float speed) {
  return {.sprites = {"kit/spark", "kit/circle"},
          .colors = {kit::Gold.top, kit::Gold.bottom, kWhite},
          .burst = burst,
          .lifetime = {0.4f, 0.8f},
          .size = {20, 46},
          .speed = {speed * 0.5f, speed},
          .drag = 2,
          .playOnStart = false};
}

}  // namespace

void DiceResult::Build() {
  SetIgnoresInput(true);
  StartParticlesAnimator = Add<ParticleEmitter>(Sparks(18, 500));
  EndParticlesAnimator = Add<ParticleEmitter>(Sparks(30, 700));
  _diceMesh = kit::Group(*this, {.name = "Die", .active = false});
  kit::Glow(*_diceMesh, kit::Gold.top.WithAlpha(0.5f), {.width = kDieSize * 1.7f});
  _faceImage = kit::Picture(*_diceMesh, FaceSprite(_face), {.width = kDieSize});
  _animator = Make<Animator>();
  DefineClips();
}

void DiceResult::DefineClips() {
  for (int roll = 1; roll <= kRollCount; ++roll) {
    const std::string state = "roll_" + std::to_string(roll);
    _animator->Define(state, RollClip(roll));
    // The trigger text must stay the same as the one AnimateRoll builds.
    _animator->OnTrigger("Trigger Roll " + std::to_string(roll), state);
  }
}

// The die is thrown up from the button, tumbles through the other faces and settles on its own.
// The three rolls differ in their spin, their bounces and where they land.
Clip DiceResult::RollClip(int roll) {
  // Roll 1 makes 2 turns, roll 2 makes 2.5 the other way and roll 3 makes 3.
  const float spin = roll == 2 ? -2.5f * kFullTurn : (1.5f + 0.5f * roll) * kFullTurn;
  // Gives -90, 0 and 90; the die rests at 0.3 of that, so at -27, 0 or 27.
  const float drift = (roll - 2) * 90.f;
  const int face = _face;
  // DiceRolled is raised at 1.2 seconds, but the fade runs from 1.65 to 1.9, so listeners act
  // while the result is still in view.
  Clip clip(kShownSeconds);
  clip.Active(*_diceMesh, 0, true)
      .Position(*_diceMesh, {{0, {0, -260}},
                             {0.45f, {drift, 420}, Ease::OutQuad},
                             {0.85f, {drift * 0.6f, 0}, Ease::InQuad},
                             {1.0f, {drift * 0.4f, 60}, Ease::OutQuad},
                             {kRollSeconds, {drift * 0.3f, 0}, Ease::InQuad}})
      .Rotation(*_diceMesh, {{0, 0}, {0.85f, spin, Ease::OutQuad}, {kRollSeconds, spin}})
      .Scale(*_diceMesh, {{0, 0.4f}, {0.45f, 1.15f}, {0.85f, 1}, {0.9f, 1.12f}, {kRollSeconds, 1}})
      .Value(
          [this, face, roll](float step) {
            // Whole steps 0 to 5 show passing faces: roll 1 gives 1, 3, 5, 1, 3, 5 and roll 2
            // gives 1, 4, 1, 4, 1, 4. The track stays just under 6 until 0.84 seconds and reaches
            // 6 at 0.85, when the die touches down and its own face appears.
            const int shown =
                step >= kFaces ? face : 1 + (static_cast<int>(step) * (roll + 1)) % kFaces;
            _faceImage->SetSprite(FaceSprite(shown));
          },
          {{0, 0}, {0.84f, kFaces - 0.01f, Ease::Linear}, {0.85f, kFaces, Ease::Hold}})
      .Alpha(*_diceMesh, {{kShownSeconds - 0.25f, 1}, {kShownSeconds, 0}})
      .Active(*_diceMesh, kShownSeconds, false)
      .At(0, [this] { OnTurnOnStartParticles(); })
      .At(0.85f, [this] { TriggerHapticFeedback(); })
      .At(kRollSeconds, [this] { OnTurnOnEndParticles(); })
      .At(kRollSeconds + 0.05f, [this] { OnRollAnimationDone(); })
      .At(kShownSeconds, [this] { OnTurnOffParticles(); });
  return clip;
}

int DiceResult::AnimateRoll() {
  _diceMesh->SetActive(true);
  const int roll = Rng().Range(0, kRollCount);
  // Triggers count from 1, while the returned roll counts from 0 to serve as a sound index.
  _animator->SetTrigger("Trigger Roll " + std::to_string(roll + 1));
  return roll;
}

void DiceResult::OnTurnOnStartParticles() {
  StartParticlesAnimator->SetPosition({0, -260});
  StartParticlesAnimator->Play();
}

void DiceResult::OnTurnOnEndParticles() {
  EndParticlesAnimator->SetPosition(_diceMesh->Position());
  EndParticlesAnimator->Play();
}

void DiceResult::OnTurnOffParticles() {
  StartParticlesAnimator->Stop(true);
  EndParticlesAnimator->Stop(true);
}

void DiceResult::TriggerHapticFeedback() {
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::LIGHT);
}

}  // namespace mm
