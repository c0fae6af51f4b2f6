/*
 * One tile id is the key to the tile list, the cover graph and the bar alike. Press only marks a
 * tile, Take moves it into the bar and frees what it covered, and Land clears a completed three;
 * Refuse takes back a press that led to no take. Curtains, bombs and the blocked test ask
 * IsActive, whose view of the covers is as old as the graph's last update, so the order of steps
 * inside Take decides which tiles react.
 */
#include "games/matching/tile_match/rules/tile_board.h"

#include <algorithm>
#include <array>

namespace mm::tile_match {
namespace {

// A glass probe starts at the tile's edge and reaches a little way past it.
constexpr float kProbeStart = 0.5f;
constexpr float kProbeLength = 0.2f;
constexpr std::array<Vec2, 4> kProbeDirections{{{-1, 0}, {1, 0}, {0, 1}, {0, -1}}};

// A probe runs along one axis, so the box around its ends is the probe itself and the overlap test
// is exact. Touching edges count.
bool SegmentMeets(const Rect& rect, Vec2 from, Vec2 to) {
  const Rect span{glm::min(from, to), glm::max(from, to)};
  return span.min.x <= rect.max.x && rect.min.x <= span.max.x && span.min.y <= rect.max.y &&
         rect.min.y <= span.max.y;
}

}  // namespace

TileBoard::TileBoard(const BuiltBoard& built, int slotCount)
    : _bar(slotCount, [this](int tile) { return _tiles[tile].tileIndex; }) {
  for (const BuiltTile& tile : built.tiles) {
    PlayTile play{tile};
    play.startBombAmount = tile.bombAmount;
    // Kept so that a revive can restart the bomb and an undo can return the tile to its place.
    play.startPosition = tile.position;
    _tiles.push_back(play);
    _covers.Add({tile.position, kTileFootprint});
  }
  _covers.Update();
}

std::vector<int> TileBoard::OnBoard() const {
  std::vector<int> on;
  for (int id = 0; id < TileCount(); ++id) {
    if (_tiles[id].onBoard) on.push_back(id);
  }
  return on;
}

bool TileBoard::BoardEmpty() const { return OnBoard().empty(); }

// A take moves a tile from one term to the other, so 11 on the board and 2 in the bar, then 10 and
// 3, both give 13. The total falls when a three leaves the bar.
int TileBoard::GoalCount() const { return static_cast<int>(OnBoard().size()) + _bar.size(); }

bool TileBoard::IsActive(int id) const {
  const PlayTile& tile = _tiles[id];
  return tile.onBoard && !tile.selected && _covers.IsFree(id);
}

bool TileBoard::CanTake(int id) const {
  const PlayTile& tile = _tiles[id];
  return IsActive(id) && tile.glassCount <= 0 && tile.curtainState != kCurtainClosed;
}

bool TileBoard::Press(int id) {
  if (!CanTake(id)) return false;
  PlayTile& tile = _tiles[id];
  tile.curtainBeforeTap = tile.curtainState;
  tile.curtainState = kNoCurtain;
  tile.selected = tile.coverBlind = true;
  return true;
}

void TileBoard::Refuse(int id) {
  PlayTile& tile = _tiles[id];
  // After a successful Take the tile is off the board, so a late refusal changes nothing.
  if (!tile.selected || !tile.onBoard) return;
  tile.curtainState = tile.curtainBeforeTap;
  tile.selected = tile.coverBlind = false;
}

std::optional<std::vector<int>> TileBoard::Take(int id, bool byPlayer) {
  PlayTile& tile = _tiles[id];
  const bool pressed = tile.selected && tile.onBoard;
  // A full bar returns here before any state changes, which leaves a pressed tile ready for
  // Refuse.
  if (!_bar.Add(id)) return std::nullopt;
  // Press has already saved the curtain and removed it; saving again would lose the state that
  // Undo restores.
  if (!pressed) tile.curtainBeforeTap = tile.curtainState;
  if (byPlayer) {
    tile.curtainState = kNoCurtain;
    // Runs while the covers still include this tile, so tiles that it is about to uncover neither
    // toggle nor tick on this take.
    SwitchCurtains();
    ChangeBombAmounts(-1);
  }
  tile.selected = tile.coverBlind = true;
  tile.onBoard = false;
  tile.isMystery = false;
  tile.brokeGlassOf = BreakNeighbourGlass(id);
  _bar.LockThree(tile.tileIndex);
  _covers.TakeOff(id);
  return _covers.Update();
}

std::vector<int> TileBoard::Land(int id) {
  _tiles[id].belongsToBoard = false;
  std::vector<int> three = _bar.LockedWith(_tiles[id].tileIndex);
  for (const int tile : three)
    _bar.Remove(tile);
  return three;
}

void TileBoard::SwitchCurtains() {
  for (int id = 0; id < TileCount(); ++id) {
    PlayTile& tile = _tiles[id];
    if (!tile.belongsToBoard || !IsActive(id)) continue;
    if (tile.curtainState == kCurtainOpen) {
      tile.curtainState = kCurtainClosed;
    } else if (tile.curtainState == kCurtainClosed) {
      tile.curtainState = kCurtainOpen;
    }
  }
}

void TileBoard::ChangeBombAmounts(int change) {
  for (int id = 0; id < TileCount(); ++id) {
    PlayTile& tile = _tiles[id];
    // Between Take and Land a tile still belongs to the board but is no longer active, so its bomb
    // stands still during the slide.
    const bool counts = tile.belongsToBoard ? IsActive(id) : _bar.Holds(id);
    if (counts && tile.bombAmount > 0) tile.bombAmount += change;
  }
}

std::vector<int> TileBoard::SpentBombs() const {
  std::vector<int> spent;
  for (int id = 0; id < TileCount(); ++id) {
    if (_tiles[id].bombAmount == 0) spent.push_back(id);
  }
  return spent;
}

std::vector<int> TileBoard::GlassNeighbours(int id) const {
  const Vec2 at{_tiles[id].position.x, _tiles[id].position.z};
  std::vector<int> neighbours;
  for (const Vec2 direction : kProbeDirections) {
    // For a tile at x = 2 the right-hand probe spans 2.5 to 2.7. Each direction yields at most one
    // neighbour, the first met in id order, and covered tiles count too.
    const Vec2 from = at + direction * kProbeStart;
    const Vec2 to = from + direction * kProbeLength;
    for (const int other : OnBoard()) {
      if (other == id || _tiles[other].layer != _tiles[id].layer) continue;
      if (SegmentMeets(_covers.PlacementOf(other).Plan(), from, to)) {
        neighbours.push_back(other);
        break;
      }
    }
  }
  return neighbours;
}

std::vector<int> TileBoard::BreakNeighbourGlass(int id) {
  std::vector<int> broken;
  for (const int neighbour : GlassNeighbours(id)) {
    if (_tiles[neighbour].glassCount <= 0) continue;
    --_tiles[neighbour].glassCount;
    broken.push_back(neighbour);
  }
  return broken;
}

BlockedBy TileBoard::Blocked() const {
  bool hasGlass = false, hasClosed = false;
  for (const int id : OnBoard()) {
    if (!IsActive(id)) continue;
    const PlayTile& tile = _tiles[id];
    if (tile.glassCount > 0) {
      hasGlass = true;
    } else if (tile.curtainState == kCurtainClosed) {
      hasClosed = true;
    } else {
      // One tile that can be taken settles the answer. A tile with both glass and a closed curtain
      // counts as glass, and a board without active tiles is not blocked.
      return BlockedBy::Nothing;
    }
  }
  if (hasGlass && hasClosed) return BlockedBy::GlassOrCurtain;
  if (hasGlass) return BlockedBy::Glass;
  if (hasClosed) return BlockedBy::Curtain;
  return BlockedBy::Nothing;
}

}  // namespace mm::tile_match
