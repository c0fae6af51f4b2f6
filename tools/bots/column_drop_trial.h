#pragma once

#include <cstdint>

#include "games/common/bot.h"

namespace mm::column_drop {

// The bot plays one level in an app of its own; whether it won. The seed decides both the app's
// draws and the bot's choices.
bool PlayTrial(int level, uint64_t seed, BotSkill skill = BotSkill::Expert);

}  // namespace mm::column_drop
