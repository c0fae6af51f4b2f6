#pragma once

#include "engine/scene/scene.h"
#include "hosting/records/fail_mode.h"

namespace mm {

class GameInteractionsManager;
class PlatformLevelEnd;
class SettingsPanel;

// The overlay scene around every running level: it holds the pause flag, the bottom bar, the
// settings panel and the level-end screens.
class GamesPortManager : public Scene {
 public:
  GameInteractionsManager& Interactions() const { return *gameInteractionsManager; }
  PlatformLevelEnd& LevelEnd() const { return *levelEndManager; }

  void ToggleSettingsPanel(bool toShow);
  void ToggleGameMode(bool pauseGame) { isGamePaused = pauseGame; }
  void ToggleSfx();
  void ToggleMusic();
  void OpenGameDescription();

  // `isFriendChallenge` is set for a won round, which has no level-end screen.
  void OnGameEnded(bool isSuccess, FailMode failMode, bool isFriendChallenge);
  void OnGameQuit() { CheckAndUnloadGamesPortPopups(); }
  void PlayOnSelected();
  void OnUseBoosterPopupClosed();
  void HideBottomBar();
  // Unloads the quit popup and the game description.
  void UnloadLocalPopups();

  // Games and booster buttons ignore input while this is set.
  bool isGamePaused = true;
  // The quit popup or the game description is open.
  bool localPopupLoaded = false;
  bool isUseBoosterPopupOpen = false;

 private:
  void Build() override;
  void OnDestroy() override { CheckAndUnloadBoosterScenes(); }
  void AdjustSoundSettingsBtnsStyle();
  void CheckAndUnloadGamesPortPopups();
  void CheckAndUnloadBoosterScenes();
  void ShowHud(bool toShow);

  Ref<GameInteractionsManager> gameInteractionsManager;
  Ref<SettingsPanel> settingsPanel;
  Ref<PlatformLevelEnd> levelEndManager;
};

}  // namespace mm
