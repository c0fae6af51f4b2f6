/*
 * Plays one level repeatedly in the harness and counts the novice's wins.
 */
#include "tools/levels/make_pipe_levels/novice_trials.h"

#include "hosting/records/game_id.h"
#include "tools/drive/level_player.h"

namespace mm::pipe_connect {

int NoviceWins(int level, int games) {
  int wins = 0;
  for (int game = 1; game <= games; ++game) {
    // Built anew for each game, so that no harness state carries over.
    Harness harness({.platform = {.shippedDir = "data"}});
    StartAtLevel(harness, game_id::kPipeConnect, level);
    wins += PlayLevel(harness, static_cast<uint64_t>(game), BotSkill::Novice) ? 1 : 0;
  }
  return wins;
}

}  // namespace mm::pipe_connect
