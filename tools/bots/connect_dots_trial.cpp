/*
 * Opens a level in a new app, starts it again from the trial's seed, then lets the bot play and
 * compares the moves before and after.
 */
#include "tools/bots/connect_dots_trial.h"

#include "games/connect_dots/game_scene.h"
#include "games/connect_dots/level_master.h"
#include "hosting/records/game_id.h"
#include "tools/drive/level_player.h"

namespace mm::connect_dots {

TrialResult PlayTrial(const Trial& trial) {
  Harness harness({.platform = {.shippedDir = trial.shippedDir}});
  StartAtLevel(harness, game_id::kConnectDots, trial.level);
  DuvireDizo_LevelMaster& level = *harness.Find<DuvireDizo_LevelMaster>();
  // Must come before the level is started again, so that what the first start drew does not
  // matter.
  level.rng = Random(trial.seed);
  harness.Find<GameScene>()->PlayLevel(trial.level);
  if (trial.moves) level.set_moves_remaining(*trial.moves);

  TrialResult result;
  for (const GameGoal& goal : level.goalsRemaining) {
    result.goalSum += goal.GoalCount;
  }
  // Read after any override: 20 moves here and 6 left at the end make 14 used.
  const int moves = level.movesRemaining;
  result.won = PlayLevel(harness, trial.seed, trial.skill);
  result.movesUsed = moves - level.movesRemaining;
  return result;
}

}  // namespace mm::connect_dots
