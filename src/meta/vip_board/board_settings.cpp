/*
 * Downloads the board list for this environment and stores it if it passes the rules.
 */
#include "meta/vip_board/board_settings.h"

#include <fmt/format.h>

#include "core/backend/addresses.h"
#include "core/backend/async_http_client.h"
#include "core/data/data_storage.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/board_rules.h"

namespace mm {

Task<> BoardSettings::UpdateBoardSettings() {
  const std::string boardSettingsUrl = ContentUrl(
      fmt::format("/quarbles/assets/games_data/vip_board/board_settings_v2_{}.json", ENVIRONMENT));
  const auto boards =
      co_await Get<AsyncHttpClient>().Get<std::vector<BoardSystemDto>>(boardSettingsUrl, {}, true);
  // A failed download leaves the stored list as it was.
  if (!boards) co_return;
  // BoardService throws at its creation on a list that fails this same check, so such a list must
  // not be stored.
  if (const auto problem = FindBoardListProblem(*boards)) {
    WexaLogger::LogError(*this, "The downloaded board list is refused: " + *problem);
    co_return;
  }
  SaveJson(*this, "board_settings", *boards);
}

}  // namespace mm
