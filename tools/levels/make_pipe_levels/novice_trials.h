#pragma once

namespace mm::pipe_connect {

// The games of a level, each on a seed of its own, that the novice wins as the level is written.
int NoviceWins(int level, int games);

}  // namespace mm::pipe_connect
