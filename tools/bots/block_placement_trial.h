#pragma once

#include <cstdint>
#include <filesystem>

#include "games/common/bot.h"

namespace mm::block_placement {

// The bot plays one block-placement level, with its choices drawn from `seed`, in an app of its
// own; true when it wins.
bool PlayTrial(int level, uint64_t seed, BotSkill skill = BotSkill::Expert,
               const std::filesystem::path& shippedDir = {});

}  // namespace mm::block_placement
