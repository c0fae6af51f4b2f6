#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mm {

class AssetStore;

// A game's shipped levels: the files 001.json, 002.json... of a folder, up to the first missing
// number. Levels count from 1, or from `first` for a list that begins at 000.json.
struct LevelList {
  std::string_view folder;
  int first = 1;

  std::string PathOf(int level) const;
  int Count(const AssetStore& assets) const;
};

// The level of a list of `count` that a player's level plays. Past its end the list repeats without
// its first ten levels; a list with no more than those repeats its last. A level of `skipped` that
// the cycle comes to gives way to the one after it, up to the last.
int CycledLevel(int playerLevel, int count, std::span<const int> skipped = {});

}  // namespace mm
