/*
 * Picks the booster that a level introduces, shows its popup, and passes booster requests between
 * the overlay's bar and the game. `_onboardingPopup` goes from None to Due as the level starts, to
 * Queued once the popup is asked for, and back to None when it has loaded. `InitGamesPort` reads
 * that state to decide whether play begins paused.
 */
#include "core/data/data_manager.h"
#include "hosting/boosters/booster_onboarding_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/popups_manager.h"
#include "hosting/port/game_interactions_manager.h"
#include "hosting/port/games_port_manager.h"
#include "hosting/scene_names.h"

namespace mm {

void PlatformGames::CheckForBoosterOnboarding() {
  // A later board of the same level leaves its new booster free, as the button says it is.
  if (IsGameRunning) return;
  BoosterOnboarding = kNoBooster;
  _onboardingPopup = OnboardingPopup::None;
  if (CurrentGameBoosters.empty() && boosterOnboardingManager) {
    boosterOnboardingManager->CloseBoosterOnboardingPopup();
  }
  // A lesson keeps the booster bar locked: a new booster waits for the game's next level rather
  // than covering the lesson with an offer that cannot be taken.
  if (_isTutorialLevel) return;
  for (const int id : CurrentGameBoosters) {
    const auto booster = Get<DataManager>().getGameBoosterById(id, GameId());
    // The loop does not stop at a match, so the last one wins: with boosters 0 and 2 both on
    // boarding, 2 is introduced.
    if (booster && booster->status == BOOSTER_STATUS::ON_BOARDING) BoosterOnboarding = id;
  }
  _onboardingPopup = BoosterOnboarding != kNoBooster ? OnboardingPopup::Due : OnboardingPopup::None;
}

void PlatformGames::CheckAndShowBoosterOnboarding() {
  if (!IsBoosterOnboardingDue()) return;
  // Set before the popup is requested: a second ready call then asks for nothing, and
  // `InitGamesPort` finds the popup pending after its delay and starts paused.
  _onboardingPopup = OnboardingPopup::Queued;
  gamesPortManager->Interactions().SetSettingsInteractable(true);
  Find<PopupsManager>()->ShowPopup(level_scenes::kBoosterOnboarding,
                                   {this, [this] { OnBoosterOnboardingPopupLoaded(); }});
}

void PlatformGames::OnBoosterOnboardingPopupLoaded() {
  // From here on the live `boosterOnboardingManager` is what tells `InitGamesPort` that the popup
  // is up. `BoosterOnboarding` stays set, as the booster is free for the rest of the level.
  _onboardingPopup = OnboardingPopup::None;
  boosterOnboardingManager->SetBoosterOnboardingData(BoosterOnboarding);
  Get<DataManager>().incrementBoosterStatus(BoosterOnboarding);
}

void PlatformGames::OpenUseBoosterPopup(int boosterId, Vec2 btnPos, int slotId) {
  const auto booster = Get<DataManager>().getGameBoosterById(boosterId, GameId());
  if (!booster) return;
  gamesPortManager->Interactions().ToggleBoostersButtonsVisibility(false, slotId);
  CurrentGlobalScript->OpenUseBoosterPopup(boosterId, *booster, btnPos);
}

void PlatformGames::CloseUseBoosterPopup() {
  // The game's node may be gone by now, and the reference does not keep it alive.
  if (CurrentGlobalScript.IsAlive()) CurrentGlobalScript->CloseUseBoosterPopup();
}

void PlatformGames::OnUseBoosterPopupClosed() {
  if (gamesPortManager) gamesPortManager->OnUseBoosterPopupClosed();
}

void PlatformGames::OnBoosterUsed(int boosterId) {
  gamesPortManager->Interactions().UseBooster(boosterId);
  gamesPortManager->isGamePaused = false;
}

void PlatformGames::UpdateBoosters() {
  gamesPortManager->Interactions().UpdateBoostersComponents();
}

void PlatformGames::UpdateOnPurchase() {
  // A purchase can also be made while no level's overlay is loaded.
  if (gamesPortManager) UpdateBoosters();
}

}  // namespace mm
