#pragma once

#include <string>

namespace mm {

struct ProgressionLevel;

// The pictures that announce what completing a level gave.
struct LevelRewardArt {
  std::string image;
  std::string mask;  // The shape in which the image flashes.
  std::string name;
};

LevelRewardArt RewardArtOf(const ProgressionLevel& row);

}  // namespace mm
