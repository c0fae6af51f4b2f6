#pragma once

#include <cstdint>
#include <filesystem>

#include "games/common/bot.h"

namespace mm::block_placement {

// The bot plays one block-placement level, with its choices drawn from `seed`, in an app of its
// own whose generator, which shuffles the queue of pieces, starts from `appSeed`; true when it
// wins.
bool PlayTrial(int level, uint64_t seed, BotSkill skill = BotSkill::Expert,
               const std::filesystem::path& shippedDir = {}, uint64_t appSeed = 1);

}  // namespace mm::block_placement
