/*
 * Plays a level by searching the board once for routes, then returning one drag per call for the
 * first pair not yet piped along its route.
 */
#include "games/pipe_connect/bot.h"

#include <algorithm>

#include "games/common/game_root.h"
#include "games/pipe_connect/bot_routes.h"
#include "games/pipe_connect/level_manager.h"
#include "games/pipe_connect/touch_manager.h"
#include "games/pipe_connect/views/board_view.h"

namespace mm::pipe_connect {
namespace {

// Whether the pair's pipe is drawn along the route, from either hole.
bool LiesAlong(const Pipes& pipes, int pair, const Cells& route) {
  // Comparing without order lets a pipe stored as C, B, A match the route A, B, C.
  return pipes.IsComplete(pair) && std::ranges::is_permutation(pipes.PipeOf(pair), route);
}

}  // namespace

std::optional<Gesture> PipeConnectBot::NextMove(GameRoot& game, Random& /*random*/) {
  const PipeConnect_LevelManager& level = *game.Find<PipeConnect_LevelManager>();
  if (!level.touchManager->AcceptsInput()) return std::nullopt;
  // The flag is set even when the search finds nothing, so it is not repeated.
  if (!std::exchange(_hasSearched, true)) _routes = FindRoutes(level.board);

  // Starting from the first pair again redraws an earlier pipe that a later drag has broken.
  for (int pair = 0; pair < std::ssize(_routes); ++pair) {
    if (LiesAlong(level.pipes, pair, _routes[pair])) continue;
    Gesture drag;
    for (const Cell cell : _routes[pair]) {
      drag.push_back(level.view->GlobalPositionOf(cell));
    }
    return drag;
  }
  return std::nullopt;
}

}  // namespace mm::pipe_connect
