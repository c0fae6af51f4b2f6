/*
 * Each trial builds its own app, opens the level and hands it to the bot; `appSeed` reaches the
 * platform, `seed` only the bot's play.
 */
#include "tools/bots/block_placement_trial.h"

#include "hosting/records/game_id.h"
#include "tools/drive/level_player.h"

namespace mm::block_placement {

bool PlayTrial(int level, uint64_t seed, BotSkill skill, const std::filesystem::path& shippedDir,
               uint64_t appSeed) {
  Harness harness({.platform = {.shippedDir = shippedDir, .seed = appSeed}});
  StartAtLevel(harness, game_id::kBlockPlacement, level);
  return PlayLevel(harness, seed, skill);
}

}  // namespace mm::block_placement
