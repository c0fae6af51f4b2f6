#include "games/pipe_connect/bot.h"

#include "games/common/game_root.h"
#include "games/pipe_connect/level_manager.h"
#include "games/pipe_connect/touch_manager.h"
#include "games/pipe_connect/views/board_view.h"

namespace mm::pipe_connect {

std::optional<Gesture> PipeConnectBot::NextMove(GameRoot& game, Random& /*random*/) {
  const PipeConnect_LevelManager& level = *game.Find<PipeConnect_LevelManager>();
  const std::optional<int> pair = level.pipes.findNextUnconnected();
  if (!pair || !level.touchManager->AcceptsInput()) return std::nullopt;

  Gesture drag;
  for (const Cell cell : level.board.getPathFromIndex(*pair)) {
    drag.push_back(level.view->GlobalPositionOf(cell));
  }
  return drag;
}

}  // namespace mm::pipe_connect
