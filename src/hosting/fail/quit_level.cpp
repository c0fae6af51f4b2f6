#include "hosting/fail/quit_level.h"

#include "core/data/data_manager.h"
#include "hosting/fail/forfeit_panels.h"
#include "hosting/fail/platform_level_end.h"
#include "hosting/flow/level_home.h"
#include "hosting/flow/platform_games.h"
#include "hosting/port/games_port_manager.h"
#include "kit/kit.h"

namespace mm {

void QuitLevel::Build() {
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::QUIT_LEVEL, SCREEN_TYPE::PLAY_GAME);
  auto& popup =
      kit::Popup(Root(), {.title = "Leave Level?", .onClose = [this] { OnCloseButtonPressed(); }});
  AddForfeitPanel(popup);
  kit::Button(popup, "Leave", kit::Red, {.name = "QuitLevelButton"}).OnClick([this] {
    OnQuitButtonPressed();
  });
}

void QuitLevel::OnQuitButtonPressed() {
  // A level that ended in this frame has its own screens on the way, and this popup goes with the
  // next frame: leaving it now would take the level from under them.
  if (!Get<PlatformGames>().IsGameRunning) return;
  Find<GamesPortManager>()->LevelEnd().ExitHome();
  Get<LevelHome>().OnLeftFromQuitPopup();
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::HOME, SCREEN_TYPE::QUIT_LEVEL);
}

Task<> QuitLevel::OnCloseButtonPressed() {
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::PLAY_GAME, SCREEN_TYPE::QUIT_LEVEL);
  co_await kit::PopOut(Root());
  Find<GamesPortManager>()->UnloadLocalPopups();
}

}  // namespace mm
