#pragma once

#include <string>

#include "games/column_drop/levels/level_data.h"

namespace mm::column_drop {

inline constexpr int kShippedLevels = 89;

// The board of a level, without its moves: the first three are the tutorials, the rest are drawn
// from the level's number, with each hindrance from its tutorial level on.
LevelData MakeLevel(int level, int attempt);
// The file, in the format of data/levels/column_drop/README.md.
std::string LevelText(const LevelData& level);

}  // namespace mm::column_drop
