/*
 * Runs the use of a booster from the overlay's opening to its closing. OnEnable prepares the
 * overlay for the selected booster, and then a tap on the board applies it or the cross cancels.
 * For boosters with an animation, the effect and the activation clip run side by side, and the
 * clip's end closes the overlay. `_boosterActive` bars cancelling from the confirming tap on, and
 * each way out ends in CloseUseBoosterPopup.
 */
#include "hosting/boosters/use_booster_manager.h"

#include "core/logging/wexa_logger.h"
#include "home/audio/sfx_manager.h"
#include "hosting/boosters/booster_face.h"
#include "hosting/features/firecracker_booster.h"
#include "hosting/flow/platform_games.h"
#include "hosting/port/game_interactions_manager.h"
#include "hosting/port/games_port_manager.h"
#include "hosting/sound/booster_sound_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kUndoDelay = 2;
constexpr float kCompleteDelay = 1.5f;
constexpr float kCancelDelay = 0.5f;
constexpr float kFlightSeconds = 0.35f;
constexpr Vec2 kAboveBoard{0, 100};

bool IsAnimated(int boosterId) {
  // Relies on the ids from Undo to Joker being consecutive.
  return boosterId >= PlatformGames::Undo && boosterId <= PlatformGames::Joker;
}

}  // namespace

IGlobalScript& UseBoosterManager::Game() const { return *Get<PlatformGames>().CurrentGlobalScript; }

int UseBoosterManager::SelectedBooster() const {
  // Throws if no booster is selected, so the selection must last as long as the overlay is shown.
  return Port().Interactions().BoosterSelectedData.value().id;
}

void UseBoosterManager::OnEnable() {
  const int boosterId = SelectedBooster();
  WexaLogger::Log(*this, "Booster " + std::to_string(boosterId));
  // The same overlay is shown again and again, so what the last use left behind is reset here.
  _boosterActive = false;
  Port().isGamePaused = true;
  boardButton->SetInteractable(true);
  SetHeaderComponentsData(boosterId);
  SetBottomComponentsData(boosterId);
  overlayAnimator->Play(kOpen);
  Get<BoosterSoundManager>().PlayGenericSFX();
  AnnounceScreen();
}

void UseBoosterManager::ChangeBoosterPanelPosition(Vec2 buttonPosition) {
  boosterPanel->SetGlobalPosition(buttonPosition);
}

void UseBoosterManager::OnUseBoosterClicked() {
  // Disabled before anything else, so that a second tap cannot use up another booster.
  boardButton->SetInteractable(false);
  const int boosterId = SelectedBooster();
  if (!Game().CanUseBooster(boosterId)) {
    // `_boosterActive` is still false here, so the cancel goes through.
    OnButtonClosePress();
    return;
  }
  Get<PlatformGames>().OnBoosterUsed(boosterId);
  Port().Interactions().ToggleBoostersButtonsVisibility(true, GameInteractionsManager::kAllSlots);
  if (!IsAnimated(boosterId)) {
    // With no clip to wait for, the overlay closes in the same call.
    Game().ApplyBooster(boosterId);
    CloseUseBoosterPopup();
    return;
  }
  _boosterActive = true;
  // The clip is defined anew for each use, because its content depends on the booster.
  overlayAnimator->Define(kActivate, ActivateClip(boosterId)).Play(kActivate);
  StartBooster(boosterId);
}

void UseBoosterManager::StartBooster(int boosterId) {
  auto& sounds = Get<BoosterSoundManager>();
  switch (boosterId) {
    case PlatformGames::Undo:
      sounds.PlayUndoBoosterSFX();
      FlyToBoard();
      // The effect comes as the picture vanishes: the Undo clip shrinks it to nothing at 2 seconds
      // and closes the overlay at 2.3.
      return ApplyAfter(kUndoDelay, boosterId);
    case PlatformGames::Complete:
      Get<SFXManager>().PlayCompleteBoosterSfx();
      FlyToBoard();
      // Here the picture is gone at 1.5 seconds and the overlay closes at 2.1.
      return ApplyAfter(kCompleteDelay, boosterId);
    case PlatformGames::Shuffle:
      sounds.PlayShakerBoosterSFX();
      FlyToBoard();
      break;
    case PlatformGames::Remove:
      sounds.PlayFirecrackerBoosterSFX();
      // The firecrackers go back to their fan and become visible before they are handed over.
      ResetFirecrackerObjects(true);
      Get<FirecrackerBooster>().AssignFirecrackerObjects(firecrackerObjects);
      break;
    case PlatformGames::Joker:
      sounds.PlayJokerBoosterSFX(BoosterSoundManager::kJokerConfirmed);
      Get<FirecrackerBooster>().AssignJokerObject(*boosterImg);
      break;
  }
  Game().ApplyBooster(boosterId);
}

void UseBoosterManager::FlyToBoard() {
  Animate(*boosterImg).MoveToGlobal(kAboveBoard, kFlightSeconds).SetEase(Ease::OutBack);
}

void UseBoosterManager::ApplyAfter(float seconds, int boosterId) {
  After(seconds, [this, boosterId] { Game().ApplyBooster(boosterId); });
}

void UseBoosterManager::OnButtonClosePress() {
  // The flag is read and set in one step: the first press closes, and a second press or one during
  // a booster returns.
  if (std::exchange(_boosterActive, true)) return;
  boardButton->SetInteractable(false);
  if (!IsAnimated(SelectedBooster())) {
    CloseUseBoosterPopup();
    return;
  }
  overlayAnimator->Play(kClose);
  // A routine, so that an overlay which the level's end has closed is not closed again.
  StartRoutine(CloseAfterAnimation());
}

Task<> UseBoosterManager::CloseAfterAnimation() {
  // Slightly longer than the closing clip's 0.45 seconds, so the clip is over by then.
  co_await WaitSeconds(kCancelDelay);
  CloseUseBoosterPopup();
}

void UseBoosterManager::CloseUseBoosterPopup() {
  _boosterActive = false;
  Game().CloseUseBoosterPopup();
}

}  // namespace mm
