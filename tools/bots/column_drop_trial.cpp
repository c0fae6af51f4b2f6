/*
 * Builds a new harness for each call, then gives the same seed to its platform and to the bot's
 * play.
 */
#include "tools/bots/column_drop_trial.h"

#include "hosting/records/game_id.h"
#include "tools/drive/level_player.h"

namespace mm::column_drop {

bool PlayTrial(int level, uint64_t seed, BotSkill skill) {
  Harness harness({.platform = {.seed = seed}});
  StartAtLevel(harness, game_id::kColumnDrop, level);
  return PlayLevel(harness, seed, skill);
}

}  // namespace mm::column_drop
