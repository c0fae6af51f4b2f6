#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "games/flood/model/tile_library.h"

namespace mm::flood {

// The colours that level files may name, in the order of their indexes in the tile library.
inline constexpr std::array<std::string_view, 6> kTileColorNames{"Red",   "Orange", "Yellow",
                                                                 "Green", "Blue",   "Purple"};

// A library of those colours by name alone, for what compares colours without showing them.
inline TileLibrary NamedColorsLibrary() {
  std::vector<TileBundleData> entries;
  for (const std::string_view name : kTileColorNames) {
    entries.push_back({.name = std::string(name)});
  }
  return TileLibrary(std::move(entries));
}

}  // namespace mm::flood
