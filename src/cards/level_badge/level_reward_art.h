#pragma once

#include <string>

namespace mm {

struct ProgressionLevel;

// The pictures that announce what completing a level gave.
struct LevelRewardArt {
  std::string image, name;
};

LevelRewardArt RewardArtOf(const ProgressionLevel& row);

}  // namespace mm
