/*
 * Turns the route chosen for a new player into a drag with one point for each cell; on the
 * tutorial level the move is left to the other bot, and there is none while touches are not
 * accepted.
 */
#include "games/pipe_connect/novice_bot.h"

#include "games/common/game_root.h"
#include "games/pipe_connect/level_manager.h"
#include "games/pipe_connect/novice_routes.h"
#include "games/pipe_connect/touch_manager.h"
#include "games/pipe_connect/views/board_view.h"
#include "platform/random.h"

namespace mm::pipe_connect {

std::optional<Gesture> PipeConnectNoviceBot::NextMove(GameRoot& game, Random& random) {
  const PipeConnect_LevelManager& level = *game.Find<PipeConnect_LevelManager>();
  if (level.IsTutorialLevel()) return _tutorial.NextMove(game, random);
  if (!level.touchManager->AcceptsInput()) return std::nullopt;

  Gesture drag;
  for (const Cell cell : ChooseNoviceRoute(level.board, level.pipes, random)) {
    drag.push_back(level.view->GlobalPositionOf(cell));
  }
  // An empty route gives no gesture, not a drag without points.
  if (drag.empty()) return std::nullopt;
  return drag;
}

}  // namespace mm::pipe_connect
