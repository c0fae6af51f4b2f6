#pragma once

namespace mm::flood {

// The number of the level that the host's level `index` plays, in a library of levels numbered
// 0 to `count` - 1. Past the end the game cycles through levels 10 onwards, passing over the
// levels 15, 30 and 50 that introduce features and playing the one after each instead.
int WrappedLevelIndex(int index, int count);

}  // namespace mm::flood
