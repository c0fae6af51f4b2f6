/*
 * Keeps the tiles of a level in play and finds them by cell through an index of pointers into its
 * own tile list. The index is filled by the first GetTile and left out of copies, because copied
 * pointers would lead into the other level's tiles.
 */
#include "games/flood/model/level_player_data.h"

namespace mm::flood {

// Declaring the copy operations leaves the class without implicit moves, so moving a level copies
// it too.
LevelPlayerData::LevelPlayerData(const LevelPlayerData& other)
    : MoveCount(other.MoveCount),
      Name(other.Name),
      GridSize(other.GridSize),
      TileSize(other.TileSize),
      _tiles(other._tiles) {}

LevelPlayerData& LevelPlayerData::operator=(const LevelPlayerData& other) {
  if (this != &other) {
    MoveCount = other.MoveCount;
    Name = other.Name;
    GridSize = other.GridSize;
    TileSize = other.TileSize;
    _tiles = other._tiles;
    // The old pointers and the old grid size no longer fit the new tiles; the next look-up
    // rebuilds the index.
    _index.clear();
  }
  return *this;
}

bool LevelPlayerData::Contains(Cell position) const {
  return position.x >= 0 && position.y >= 0 && position.x < GridSize.x && position.y < GridSize.y;
}

void LevelPlayerData::IndexTiles() const {
  if (!_index.empty() || GridSize.x <= 0 || GridSize.y <= 0) return;
  _index.assign(static_cast<size_t>(GridSize.x) * GridSize.y, nullptr);
  for (const TilePlayerData& tile : _tiles) {
    if (Contains(tile.Position)) {
      // Cells are laid out column by column: on a grid of 6 by 9, cell (2, 3) has slot 2 * 9 + 3 =
      // 21 of 54. GetTile must use the same formula.
      _index[tile.Position.x * GridSize.y + tile.Position.y] = const_cast<TilePlayerData*>(&tile);
    }
  }
}

TilePlayerData* LevelPlayerData::GetTile(Cell position) {
  if (!Contains(position)) return nullptr;
  IndexTiles();
  return _index[position.x * GridSize.y + position.y];
}

const TilePlayerData* LevelPlayerData::GetTile(Cell position) const {
  return const_cast<LevelPlayerData*>(this)->GetTile(position);
}

std::vector<TilePlayerData*> LevelPlayerData::GetAllTilesOfColor(const std::string& color) {
  std::vector<TilePlayerData*> found;
  for (TilePlayerData& tile : _tiles) {
    if (tile.Name == color) found.push_back(&tile);
  }
  return found;
}

}  // namespace mm::flood
