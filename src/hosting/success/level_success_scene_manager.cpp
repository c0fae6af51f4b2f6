#include "hosting/success/level_success_scene_manager.h"

#include "engine/draw/rasters_ahead.h"
#include "hosting/decor/character.h"
#include "hosting/flow/platform_games.h"
#include "hosting/success/level_success_rewards_controller.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr int CHARACTER_ANIMATION_DURATION = 2250;
constexpr int kUnskippableMs = 1500;

}  // namespace

void LevelSuccessSceneManager::Build() {
  const int index = Get<PlatformGames>().CharacterAnimationObjectIndex;
  _character = kit::Fill(*this);
  kit::Dimmer(*_character);
  Node& behind = kit::Group(*_character);
  Node& star = kit::Group(*_character, {.at = {0, 120}});
  kit::Rays(star, kit::Gold.top.WithAlpha(0.5f), {.width = 1400});
  Node& portrait = *FramedPortrait(star, CharacterSprite(index, "win"), {.width = 640}).Parent();
  Node& ribbon = *kit::Ribbon(*_character, "You Did It!", kit::Pink, {.at = {0, -250}}).Parent();
  _poppingParts = {star, ribbon};

  const auto confetti = [&behind](Vec2 at) {
    return [&behind, at] { kit::ConfettiBurst(behind, at); };
  };
  _levelEndCharacterAnimator = Make<Animator>();
  _levelEndCharacterAnimator->Define(
      "win", Clip(CHARACTER_ANIMATION_DURATION / 1000.f)
                 .Scale(star, kit::PopKeys(0.05f, 0.45f))
                 .Scale(ribbon, kit::PopKeys(0.35f))
                 .Y(portrait, {{0.5f, 0},
                               {0.75f, 70, Ease::OutQuad},
                               {1, 0, Ease::InQuad},
                               {1.25f, 70, Ease::OutQuad},
                               {1.5f, 0, Ease::InQuad}})
                 .Rotation(portrait, {{0.5f, 0}, {0.75f, 8}, {1.25f, -8}, {1.6f, 0}})
                 .At(0.3f, confetti({-340, -150}))
                 .At(0.8f, confetti({340, -150})));
  _characterAudioSource = Make<AudioSource>("level_end/cheer_" + GetCharacterNameBy(index));
  _levelSuccessRewardsController = Add<LevelSuccessRewardsController>();
}

void LevelSuccessSceneManager::OnStart() {
  Input().PointerPressed.Subscribe(*this, [this](const PointerEvent&) { OnPointerPressed(); });
  PlayCharacterAnimation();
  AskAheadForPictures();
}

// The star and the ribbon pop in from nothing, the star a few frames after the scene is built, and
// what is scaled to nothing is not drawn, so the frame in which each first showed waited for its
// pictures, uploaded them and batched the scene again. Asked for after the build, a part a frame,
// they are made on the workers meanwhile.
Task<> LevelSuccessSceneManager::AskAheadForPictures() {
  for (const Ref<Node>& part : _poppingParts) {
    co_await WaitFrames();
    if (part.IsAlive()) RastersAhead::Ask(*part, {0, 0});
  }
}

Task<> LevelSuccessSceneManager::PlayCharacterAnimation() {
  _levelEndCharacterAnimator->SetTrigger("win");
  _characterAudioSource->Play();
  co_await WaitMs(kUnskippableMs, _cancellationTokenSource);
  _canSkip = true;
  co_await WaitMs(CHARACTER_ANIMATION_DURATION - kUnskippableMs, _cancellationTokenSource);
  OnCharacterAnimationDone(false);
}

void LevelSuccessSceneManager::OnPointerPressed() {
  if (!_canSkip) return;
  _cancellationTokenSource.Cancel();
  OnCharacterAnimationDone(true);
}

void LevelSuccessSceneManager::OnCharacterAnimationDone(bool isSkipped) {
  _canSkip = false;
  if (std::exchange(_characterAnimationDone, true)) return;
  if (isSkipped) _characterAudioSource->Stop();
  _character->SetActive(false);
  HideGameShowHome();
  _levelSuccessRewardsController->StartLevelEndSequence(isSkipped);
}

void LevelSuccessSceneManager::HideGameShowHome() {
  auto& host = Get<PlatformGames>();
  host.ToggleGlobalActive(false);
  host.UnloadGame();
}

}  // namespace mm
