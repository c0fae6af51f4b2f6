#pragma once

#include <deque>
#include <string>
#include <vector>

#include "games/flood/model/tile_player_data.h"

namespace mm::flood {

// The board of a level in play. Its tiles keep their addresses for the level's life, since views
// and features hold on to them; a copy is a deep one, which is what undo keeps.
class LevelPlayerData {
 public:
  LevelPlayerData() = default;
  LevelPlayerData(const LevelPlayerData& other);
  LevelPlayerData& operator=(const LevelPlayerData& other);

  int MoveCount = 0;
  std::string Name;
  Cell GridSize;
  // In hundredths of a world unit.
  Cell TileSize;

  std::deque<TilePlayerData>& Tiles() { return _tiles; }
  const std::deque<TilePlayerData>& Tiles() const { return _tiles; }

  // Null off the grid and on an empty cell. Of two tiles on one cell the later counts.
  TilePlayerData* GetTile(Cell position);
  const TilePlayerData* GetTile(Cell position) const;
  bool Contains(Cell position) const;

  std::vector<TilePlayerData*> GetAllTilesOfColor(const std::string& color);
  template <class T>
  std::vector<TilePlayerData*> GetAllTilesWithModifier() {
    std::vector<TilePlayerData*> found;
    for (TilePlayerData& tile : _tiles) {
      if (tile.HasModifier<T>()) found.push_back(&tile);
    }
    return found;
  }

 private:
  void IndexTiles() const;

  std::deque<TilePlayerData> _tiles;
  // Built on the first look-up, once the tiles are all there; a copy builds its own.
  mutable std::vector<TilePlayerData*> _index;
};

}  // namespace mm::flood
