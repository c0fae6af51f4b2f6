/*
 * Tests a tile's modifiers against a set of type names, stopping at the first match.
 */
#include "games/flood/model/tile_player_data.h"

#include <algorithm>

namespace mm::flood {

bool TilePlayerData::HasAnyModifierFromSet(const std::set<std::string_view>& types) const {
  return std::ranges::any_of(
      _modifiers, [&](const ModifierPlayerData& m) { return types.contains(TypeOf(m)); });
}

}  // namespace mm::flood
