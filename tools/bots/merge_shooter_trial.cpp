/*
 * Opens a level in a new app, restarts it with the trial's seed, applies any override of its
 * moves, and lets the bot play.
 */
#include "tools/bots/merge_shooter_trial.h"

#include "games/common/game_root.h"
#include "games/merge_shooter/game_scene.h"
#include "games/merge_shooter/level_manager.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/records/game_id.h"
#include "tools/drive/level_player.h"

namespace mm::merge_shooter {

TrialResult PlayTrial(const Trial& trial) {
  Harness harness({.platform = {.shippedDir = trial.shippedDir}});
  StartAtLevel(harness, game_id::kMergeShooter, trial.level);
  GameScene& game = *harness.Find<GameScene>();
  game.PlayLevel(trial.level, trial.seed);
  VuzizUdezuzo_LevelManager& level = *game.Level();
  // Set after the restart, on the level it left; the HUD is told separately to match.
  if (trial.moves) {
    level.game.SetMoves(*trial.moves);
    game.Hud().UpdateMoves(*trial.moves, true, false);
  }
  // Includes the override, so 30 moves with 12 left at the end count as 18 used.
  const int moves = level.game.Moves();
  TrialResult result;
  result.won = PlayLevel(harness, trial.seed, trial.skill);
  result.movesUsed = moves - level.game.Moves();
  return result;
}

}  // namespace mm::merge_shooter
