#pragma once

#include <array>
#include <string>

namespace mm {
class AssetStore;
}

namespace mm::connect_dots {

// The levels that introduce the special tiles.
inline constexpr int kCameraLevel = 12;
inline constexpr int kGiftBoxLevel = 35;
inline constexpr int kPinataLevel = 55;
inline constexpr int kChargeLevel = 70;
// The cycle past the end of the list passes over them, since their lessons are over.
inline constexpr std::array kIntroductions{kCameraLevel, kGiftBoxLevel, kPinataLevel, kChargeLevel};

// The shipped list of levels.
class DuvireDizo_GLD {
 public:
  static constexpr const char* kRandomBoardsPath = "data/levels/connect_dots/random_boards.json";

  explicit DuvireDizo_GLD(const AssetStore& assets);

  // `level` counts from 1.
  static std::string PathOf(int level);
  int Count() const { return _count; }

 private:
  int _count = 0;
};

// The level of the list that a player's level plays. Past its end the list repeats, without its
// first ten levels and without those that introduce a special tile.
int GetNextOverflowLevel(int currentLevel, int maxLevel);

}  // namespace mm::connect_dots
