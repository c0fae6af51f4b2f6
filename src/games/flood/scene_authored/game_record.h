#pragma once

#include "games/common/game_record.h"

namespace mm::flood::scene_authored {

// The levels of this version of the flood game, which the flood game's record opens when its
// data file picks this version.
inline constexpr LevelList kLevels{"data/levels/flood/scene_authored"};

std::unique_ptr<GameRoot> MakeGame();
std::unique_ptr<Bot> MakeBot();
std::unique_ptr<Bot> MakeNoviceBot();

}  // namespace mm::flood::scene_authored
