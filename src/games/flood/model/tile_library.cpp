/*
 * Looks up colours by name or index in one list, where a colour's index is its place in that list.
 */
#include "games/flood/model/tile_library.h"

#include <algorithm>

namespace mm::flood {

const TileBundleData* TileLibrary::GetByName(std::string_view tileName) const {
  // An unknown name becomes index -1, which GetByIndex turns into null.
  return GetByIndex(GetIndexByName(tileName));
}

const TileBundleData* TileLibrary::GetByIndex(int tileIndex) const {
  if (tileIndex < 0 || tileIndex >= static_cast<int>(_tilePatternList.size())) return nullptr;
  return &_tilePatternList[tileIndex];
}

int TileLibrary::GetIndexByName(std::string_view tileName) const {
  // Compares names exactly, letter case included; of two equal names the first wins.
  const auto found = std::ranges::find(_tilePatternList, tileName, &TileBundleData::name);
  return found == _tilePatternList.end() ? -1 : static_cast<int>(found - _tilePatternList.begin());
}

std::string TileLibrary::GetNameByIndex(int index) const {
  const TileBundleData* entry = GetByIndex(index);
  return entry ? entry->name : std::string();
}

}  // namespace mm::flood
