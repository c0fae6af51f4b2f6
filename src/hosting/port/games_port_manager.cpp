/*
 * Keeps the pause flag, the popup flags and the settings panel in step while a level runs, and
 * clears them away when it ends or is quit. Build adds the three children that the other methods
 * use without a check, so it has to run first. A sound toggle travels one way: into the stored
 * user data, on to the audio manager, then back from the stored data to the panel's buttons.
 */
#include "hosting/port/games_port_manager.h"

#include "core/data/data_manager.h"
#include "engine/scene/scene_manager.h"
#include "home/audio/music_manager.h"
#include "home/audio/sfx_manager.h"
#include "hosting/fail/platform_level_end.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/wexa_main.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/port/game_interactions_manager.h"
#include "hosting/port/settings_panel.h"
#include "hosting/scene_names.h"

namespace mm {

void GamesPortManager::Build() {
  gameInteractionsManager = Add<GameInteractionsManager>(*this);
  settingsPanel = Add<SettingsPanel>(*this);
  levelEndManager = Add<PlatformLevelEnd>(*this);
  // The panel has no buttons yet at this point; ShowToggles stores the two states and draws them
  // when the panel first opens.
  AdjustSoundSettingsBtnsStyle();
}

void GamesPortManager::AdjustSoundSettingsBtnsStyle() {
  const Userdata& user = Get<DataManager>().UserData();
  settingsPanel->ShowToggles(user.IsSettingOn(USER_SETTINGS::MUSIC),
                             user.IsSettingOn(USER_SETTINGS::SFX));
}

void GamesPortManager::ToggleSfx() {
  Get<DataManager>().toggleSfxSetting();
  Get<SFXManager>().ToggleSfx(Get<PlatformGames>().IsSfxMuted());
  AdjustSoundSettingsBtnsStyle();
}

void GamesPortManager::ToggleMusic() {
  auto& hub = Get<DataManager>();
  hub.toggleMusicSetting();
  // The argument is true when music is to be silent, hence the negation. It is read after the
  // setting has flipped: going from on to off passes true.
  Get<MusicManager>().ToggleBackgroundMusic(!hub.UserData().IsSettingOn(USER_SETTINGS::MUSIC));
  AdjustSoundSettingsBtnsStyle();
}

void GamesPortManager::ToggleSettingsPanel(bool toShow) {
  const bool isRefused =
      !Get<PlatformGames>().IsGameRunning || isUseBoosterPopupOpen || settingsPanel->IsMoving();
  // Only opening can be refused. Closing passes even while the buttons fly, so the pause set by
  // opening can be lifted at any moment.
  if (toShow && isRefused) return;
  isGamePaused = toShow;
  Get<SFXManager>().PlayOnMenuClick();
  settingsPanel->AnimateSettingsPanelVisibility(toShow);
}

void GamesPortManager::OpenGameDescription() {
  // The flag goes up before the scene has loaded, so a second tap in the meantime is dropped.
  // UnloadLocalPopups lowers it again.
  if (std::exchange(localPopupLoaded, true)) return;
  Get<WexaMain>().LoadScene(level_scenes::kGameInfo);
}

void GamesPortManager::OnGameEnded(bool isSuccess, FailMode failMode, bool isFriendChallenge) {
  // This comes before the early return, so a friend challenge also ends with its popups closed.
  CheckAndUnloadGamesPortPopups();
  if (isFriendChallenge) return;
  if (isSuccess) {
    HideBottomBar();
    ShowHud(false);
  }
  levelEndManager->ShowLevelEndOverlay(isSuccess, failMode);
}

void GamesPortManager::PlayOnSelected() {
  ShowHud(true);
  gameInteractionsManager->ToggleBottomBarVisibility(true);
  gameInteractionsManager->ToggleBoostersButtonsInteraction(true);
}

void GamesPortManager::ShowHud(bool toShow) {
  // The HUD is looked up on each call and may not be there, in which case nothing happens.
  if (const auto hud = Find<GamesHUDManager>()) hud->ToggleCharacterContainer(toShow);
}

void GamesPortManager::HideBottomBar() {
  gameInteractionsManager->ToggleBottomBarVisibility(false);
}

void GamesPortManager::OnUseBoosterPopupClosed() {
  isGamePaused = false;
  gameInteractionsManager->ToggleBoostersButtonsVisibility(true,
                                                           GameInteractionsManager::kAllSlots);
  isUseBoosterPopupOpen = false;
}

void GamesPortManager::CheckAndUnloadGamesPortPopups() {
  UnloadLocalPopups();
  // This bypasses ToggleSettingsPanel, so the panel closes without a menu click and isGamePaused
  // keeps its value.
  settingsPanel->AnimateSettingsPanelVisibility(false);
  CheckAndUnloadBoosterScenes();
}

// Here and below, whether loaded or not: a popup asked for in this frame has not arrived yet.
void GamesPortManager::UnloadLocalPopups() {
  Scenes().Unload(level_scenes::kQuit);
  Scenes().Unload(level_scenes::kGameInfo);
  localPopupLoaded = false;
}

void GamesPortManager::CheckAndUnloadBoosterScenes() {
  // The flag drops before the call, so the popup is closed once even though OnDestroy runs this
  // again after a level's end.
  if (std::exchange(isUseBoosterPopupOpen, false)) Get<PlatformGames>().CloseUseBoosterPopup();
  Scenes().Unload(level_scenes::kBuyBooster);
  Scenes().Unload(level_scenes::kLockedBooster);
}

}  // namespace mm
