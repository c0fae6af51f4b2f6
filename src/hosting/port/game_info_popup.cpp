/*
 * Shows the running game's name, description and, if available, its pictures in a popup whose
 * close button and "Got it!" button share one handler. A game that the data manager does not know
 * is shown as a blank record.
 */
#include "hosting/port/game_info_popup.h"

#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/port/games_port_manager.h"
#include "kit/kit.h"

namespace mm {

void GameInfoPopup::Build() {
  auto& hub = Get<DataManager>();
  hub.sendScreenEvent(SCREEN_TYPE::GAME_HELP, SCREEN_TYPE::PLAY_GAME);
  const Game game = hub.getGameById(Get<PlatformGames>().GameId()).value_or(Game());
  const auto close = [this] { OnCloseButtonPressed(); };
  auto& popup = kit::Popup(Root(), {.title = "How to Play", .onClose = close});

  const auto& files = Get<AssetDownloader>();
  const std::string icon = game.gameIcon.value_or("");
  const std::string info = game.gameInfo.value_or("");
  // Both files must be present, so the popup never shows the icon without the instructions or the
  // reverse.
  const bool hasPictures = files.CheckForAsset(icon) && files.CheckForAsset(info);
  auto& heading = kit::RowOf(popup, 24);
  if (hasPictures) kit::Picture(heading, files.GetAssetFromResources(icon), {.height = 120});
  kit::Label(heading, game.game_name, kit::InkText(64));
  if (hasPictures) kit::Picture(popup, files.GetAssetFromResources(info), {.width = 720});
  kit::Paragraph(popup, game.description);
  kit::Button(popup, "Got it!").OnClick(close);
}

Task<> GameInfoPopup::OnCloseButtonPressed() {
  co_await kit::PopOut(Root());
  // Unloading waits for the closing animation, which still needs the scene's root. The port
  // manager is looked up only then and may be absent.
  if (const auto port = Find<GamesPortManager>()) port->UnloadLocalPopups();
}

}  // namespace mm
