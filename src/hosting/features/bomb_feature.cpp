/*
 * Runs a piece's countdown bomb: its count, look, sounds and explosion. The look is built by the
 * first call that needs it. A tick changes bombAmount at once, and the count clip redraws the
 * number a little later. When a decrease brings the count to 0, a coroutine plays the blast,
 * raises BombActivation and then clears the bomb. startBombAmount is kept apart from the running
 * count so that a revive can restore it.
 */
#include "hosting/features/bomb_feature.h"

#include <utility>

#include "hosting/sound/booster_sound_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr int kWarningAmount = 3;
constexpr float kBlastSeconds = 0.9f;
constexpr float kSmokeSeconds = 0.6f;
// Large enough that the count reads at 30 units on the smallest piece that carries a bomb.
constexpr float kFontSize = 68;

constexpr const char* kIdle = "Idle";
constexpr const char* kIdleWarning = "Idle_Red_Glow";
constexpr const char* kCount = "Counter_without_red_glow";
constexpr const char* kCountWarning = "Counter_with_red_glow";
constexpr const char* kExplodes = "Explodes";

}  // namespace

void BombFeature::Build() { SetSize(Vec2(kSide)); }

void BombFeature::BuildLook() {
  // Callers run this freely before touching the image, text or animator; only the first call
  // builds them.
  if (bombImage) return;
  // Starts hidden, so building the look for a text or clip does not show a bomb; activateBomb does
  // that.
  bombImage = kit::Group(*this, {.active = false});
  auto& glow = kit::Glow(*bombImage, kit::Red.bottom, {.width = 230, .alpha = 0});
  auto& body = kit::Group(*bombImage);
  kit::Picture(body, "features/bomb", {.width = kSide});
  kit::Pulse(kit::Picture(body, "features/spark", {.at = {54, 52}, .width = 44}), 0.3f, 0.3f);
  bombText = kit::Label(body, "", kit::TitleText(kFontSize), {.at = {-4, -10}, .width = 84});
  auto& blast = kit::Picture(*bombImage, "features/blast", {.scale = 0});
  DefineClips(body, glow, blast);
}

void BombFeature::DefineClips(Node& body, Node& glow, Node& blast) {
  // Rotation and blast scale are set back to 0 here because an explosion that is cut short can
  // leave the body tilted and the blast visible. The glow swings between half of glowAlpha and all
  // of it, so 0 keeps it dark.
  const auto idle = [&](float glowAlpha, float seconds) {
    return Clip(seconds)
        .Scale(body, kit::PulseKeys(0, seconds, 0.05f))
        .Rotation(body, {{0, 0}})
        .Scale(blast, {{0, 0}})
        .Alpha(glow, {{0, glowAlpha / 2}, {seconds / 2, glowAlpha}, {seconds, glowAlpha / 2}})
        .Loop();
  };
  // The number changes 0.12 s into the pulse, and the callback reads bombAmount at that moment.
  // The clip then hands over to the idle clip named by `next`.
  const auto count = [&](const char* next) {
    return Clip(0.3f)
        .Scale(body, kit::PulseKeys(0, 0.3f, 0.25f))
        .At(0.12f, [this] { changeText(); })
        .Then(next);
  };
  // The explosion clip lasts 0.9 + 0.6 = 1.5 s. The body swells until 0.6 s and is gone at 0.65 s;
  // the blast is largest at 0.9 s and then fades. Explode waits on the same two constants, so
  // change them together.
  bombAnimator = Make<Animator>();
  bombAnimator->Define(kIdle, idle(0, 1.4f))
      .Define(kIdleWarning, idle(1, 0.6f))
      .Define(kCount, count(kIdle))
      .Define(kCountWarning, count(kIdleWarning))
      .Define(kExplodes,
              Clip(kBlastSeconds + kSmokeSeconds)
                  .Rotation(body, kit::ShakeKeys(0, 0.6f, 14))
                  .Scale(body, {{0, 1}, {0.6f, 1.5f}, {0.65f, 0}})
                  .Alpha(glow, {{0, 1}, {kBlastSeconds, 0}})
                  .Scale(blast, {{0.6f, 0}, {kBlastSeconds, 2.2f, Ease::OutBack}})
                  .Alpha(blast, {{kBlastSeconds, 1}, {kBlastSeconds + kSmokeSeconds, 0}}));
}

void BombFeature::OnDestroy() {
  // Found with a check, since the sound manager may be gone already when a scene is torn down.
  if (const auto sounds = Find<BoosterSoundManager>()) sounds->StopBombIdleSFX(*this);
}

// Also true at 0 and for kNoBomb, which is -1.
bool BombFeature::IsWarning() const { return bombAmount <= kWarningAmount; }

void BombFeature::setBombAmount(int setTo, bool setStart) {
  if (setTo <= 0) return;
  // An explosion that is still smoking would otherwise defuse the new bomb as it ends.
  _explosion.Stop();
  if (setStart) startBombAmount = setTo;
  // Must be set before the calls below: IsWarning, activateBomb and changeText all read it.
  bombAmount = setTo;
  Get<BoosterSoundManager>().StartBombIdleSFX(*this);
  PlayBombAnimation(IsWarning() ? kIdleWarning : kIdle);
  activateBomb(true);
  changeText();
}

// Hands the start amount over and forgets it: a second call returns kNoBomb, and a restore does
// nothing until a new start is set.
int BombFeature::getRemoveStartAmount() { return std::exchange(startBombAmount, kNoBomb); }

void BombFeature::restoreStartBombAmount() {
  if (startBombAmount <= 0) return;
  setBombAmount(startBombAmount, false);
  // Replaces the clip that setBombAmount chose, so a bomb restored at 3 or less begins without the
  // red glow.
  PlayBombAnimation(kIdle);
}

// False until the look is first built, and also while a parent is hidden.
bool BombFeature::isBombActive() const { return bombImage && bombImage->IsActiveInHierarchy(); }

// This only shows a bomb that has a count; hiding is done by diffuseBomb.
void BombFeature::activateBomb(bool activate) {
  if (!activate || !hasBombAmount()) return;
  BuildLook();
  bombImage->SetActive(true);
}

void BombFeature::changeText() {
  BuildLook();
  const TextStyle style = kit::TitleText(kFontSize);
  bombText->SetStyle(IsWarning() ? style.Colored(kit::Gold.top, kit::Red.bottom) : style);
  bombText->SetNumber(bombAmount);
}

void BombFeature::PlayBombAnimation(const std::string& name) {
  BuildLook();
  bombAnimator->Play(name);
}

void BombFeature::changeBombAmount(int delta) {
  bombAmount += delta;
  Get<BoosterSoundManager>().PlayBombMiscSFX(BoosterSoundManager::kBombTick);
  PlayBombAnimation(IsWarning() ? kCountWarning : kCount);
}

void BombFeature::decreaseBombAmount(int amount) {
  if (amount < 1 || !hasBombAmount()) return;
  changeBombAmount(-amount);
  activateBomb(true);
  if (bombAmount != 0) return;
  // Drawn now because the explosion replaces the count clip before its callback at 0.12 s could
  // show the 0.
  changeText();
  // The start amount is kept, so that restoreStartBombAmount can bring this bomb back after a
  // revive.
  explodeBombDelay(false);
}

void BombFeature::increaseBombAmount(int amount) {
  if (amount <= 0) return;
  changeBombAmount(amount);
  activateBomb(true);
}

void BombFeature::diffuseBomb(bool removeStartAmount, bool playSFX) {
  if (removeStartAmount) startBombAmount = kNoBomb;
  // The animator is made together with the image, so one check covers both.
  if (bombImage) {
    bombImage->SetActive(false);
    bombAnimator->Stop();
  }
  bombAmount = kNoBomb;
  auto& sounds = Get<BoosterSoundManager>();
  sounds.StopBombIdleSFX(*this);
  if (playSFX) sounds.PlayBombMiscSFX(BoosterSoundManager::kBombDefused);
}

void BombFeature::explodeBombDelay(bool removeStartAmount) {
  // Kept in a field so that setBombAmount can stop it.
  _explosion = Explode(removeStartAmount);
}

Task<> BombFeature::Explode(bool removeStartAmount) {
  PlayBombAnimation(kExplodes);
  Get<BoosterSoundManager>().StopBombIdleSFX(*this);
  Get<BoosterSoundManager>().PlayBombMiscSFX(BoosterSoundManager::kBombExplosion);
  co_await WaitSeconds(kBlastSeconds);
  // Raised when the blast is at its largest, not at the end. After a countdown the amount stays 0
  // until the smoke clears, so further decreases are ignored meanwhile.
  BombActivation.Raise();
  co_await WaitSeconds(kSmokeSeconds);
  diffuseBomb(removeStartAmount, false);
}

}  // namespace mm
