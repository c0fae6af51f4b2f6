#pragma once

#include <cstdint>

namespace mm::column_drop {

// The bot plays one level in an app of its own; whether it won. The seed decides both the app's
// draws and the bot's choices.
bool PlayTrial(int level, uint64_t seed);

}  // namespace mm::column_drop
