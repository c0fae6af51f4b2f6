/*
 * Ties each of two game ids to the asset folder that holds that game's levels.
 */
#pragma once

#include "games/common/level_list.h"
#include "hosting/records/game_id.h"

namespace mm::fuzz {

struct GameLevels {
  int gameId;
  LevelList levels;
};

inline constexpr GameLevels kGameLevels[] = {
    {game_id::kConnectDots, {"data/levels/connect_dots"}},
    {game_id::kPipeConnect, {"data/levels/pipe_connect"}},
};

}  // namespace mm::fuzz
