/*
 * Opens the level in a new app and returns whether the bot won; the seed goes to the bot's play
 * alone.
 */
#include "tools/bots/tile_match_trial.h"

#include "hosting/records/game_id.h"
#include "tools/drive/level_player.h"

namespace mm::tile_match {

bool PlayTrial(int level, uint64_t seed, const std::filesystem::path& shippedDir) {
  Harness harness({.platform = {.shippedDir = shippedDir}});
  StartAtLevel(harness, game_id::kTileMatch, level);
  return PlayLevel(harness, seed);
}

}  // namespace mm::tile_match
