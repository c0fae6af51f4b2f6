#pragma once

#include <string>

#include "games/flood/model/level_config_data.h"
#include "games/flood/model/level_player_data.h"
#include "games/flood/model/tile_library.h"

namespace mm::flood {

// The board in play for a sound level file (one whose `Problem()` is empty).
LevelPlayerData BuildPlayerData(const LevelConfigData& config, const TileLibrary& library);

// Adds the modifier that a file entry names to the tile and returns true; a type that the game
// does not know adds nothing.
bool CreateModifier(TilePlayerData& tile, const std::string& type, const std::string& data);

}  // namespace mm::flood
