/*
 * Changes the board outside the normal tap: undo, shuffle, the match booster and the revive.
 * MissingTiles only chooses tiles, while TakeForMatch takes one, through the ordinary Take if the
 * bar has room and by clearing it on the spot if not. LeaveBoard and ClearLastTiles leave the
 * cover graph stale, so their callers must finish with an update before anyone asks which tiles
 * are active.
 */
#include <algorithm>
#include <map>

#include "games/matching/common/place_shuffle.h"
#include "games/matching/tile_match/rules/tile_board.h"

namespace mm::tile_match {
namespace {

constexpr int kMatch = 3;
constexpr int kShufflePasses = 1;

// What belongs to a place on the board rather than to the tile lying there.
struct PlaceFeatures {
  int glassCount, curtainState, bombAmount, startBombAmount;
};

struct Place {
  matching::Vec3 position;
  int sortOrder;
  PlaceFeatures features;
};

}  // namespace

// Reverses the newest take for the tile itself, its broken glass and the bomb counts. The curtains
// that the take toggled on other tiles stay as they are, and the mystery mark that Take cleared
// does not come back.
bool TileBoard::Undo() {
  if (_bar.size() == 0) return false;
  const int id = _bar.arrivals().back();
  PlayTile& tile = _tiles[id];
  tile.onBoard = tile.belongsToBoard = true;
  tile.selected = tile.coverBlind = false;
  tile.position = tile.startPosition;
  tile.curtainState = tile.curtainBeforeTap;
  RevertGlass(tile.brokeGlassOf);
  tile.brokeGlassOf.clear();
  _bar.Remove(id);
  // The tile has left the bar but is not yet back in the cover graph, so the board bombs that
  // count are chosen by the covers as they stood after the take.
  ChangeBombAmounts(+1);
  _covers.Move(id, tile.position);
  _covers.PutBack(id);
  _covers.Update();
  return true;
}

void TileBoard::RevertGlass(const std::vector<int>& tiles) {
  for (const int id : tiles) {
    PlayTile& tile = _tiles[id];
    // A neighbour taken since then keeps its count; only tiles still on the board regain a layer,
    // such as 0 to 1 or 1 to 2.
    if (!tile.onBoard) continue;
    tile.glassCount = std::max(tile.glassCount, 0) + 1;
  }
}

void TileBoard::Shuffle(matching::NoiseDraw& draw) {
  const std::vector<int> board = OnBoard();
  std::vector<Place> places;
  for (const int id : board) {
    const PlayTile& tile = _tiles[id];
    places.push_back({tile.position,
                      tile.sortOrder,
                      {tile.glassCount, tile.curtainState, tile.bombAmount, tile.startBombAmount}});
  }
  // The swaps are drawn once and applied to both lists, so entry i of each describes the same
  // place. If entries 0 and 1 trade, the first tile gets the second place's position, draw order,
  // glass, curtain and bomb, but keeps its own icon.
  const auto swaps = matching::ShuffleSwaps(static_cast<int>(board.size()), kShufflePasses, draw);
  // The features go back to the places they came from, whichever tile lies there now.
  std::vector<PlaceFeatures> features;
  for (const Place& place : places)
    features.push_back(place.features);
  matching::ShufflePlaces(places, swaps);
  matching::ShufflePlaces(features, swaps);
  for (size_t i = 0; i < board.size(); ++i) {
    PlayTile& tile = _tiles[board[i]];
    // The start position moves too, or a later undo would send the tile to its place from before
    // the shuffle.
    tile.position = tile.startPosition = places[i].position;
    tile.sortOrder = places[i].sortOrder;
    tile.glassCount = features[i].glassCount;
    tile.curtainState = features[i].curtainState;
    tile.bombAmount = features[i].bombAmount;
    tile.startBombAmount = features[i].startBombAmount;
    _covers.Move(board[i], tile.position);
  }
  _covers.Update();
}

// Covers and glass are not tested, so the result may include tiles that a tap could not take. It
// is shorter than needed when the board has too few of the icon.
std::vector<int> TileBoard::MissingTiles() const {
  const std::vector<int> board = OnBoard();
  int icon = 0, needed = kMatch;
  if (_bar.size() == 0) {
    if (board.empty()) return {};
    // With an empty bar the last tile on the board sets the icon, and a whole three is needed.
    icon = _tiles[board.back()].tileIndex;
  } else {
    std::vector<std::pair<int, int>> counts;  // In slot order of first appearance.
    for (const int id : _bar.tiles()) {
      const int barIcon = _tiles[id].tileIndex;
      auto at = std::ranges::find(counts, barIcon, &std::pair<int, int>::first);
      if (at == counts.end()) {
        counts.emplace_back(barIcon, 1);
      } else {
        ++at->second;
      }
    }
    // Bar icons 5, 7, 7 give counts of 1 and 2, so icon 7 is chosen and one tile is needed. On a
    // tie the icon that appears first in the bar wins.
    const auto biggest = std::ranges::max_element(
        counts, [](const auto& a, const auto& b) { return a.second < b.second; });
    icon = biggest->first;
    needed = kMatch - biggest->second;
  }
  std::vector<int> open, closed;
  for (const int id : board) {
    // While a full three waits to land, needed is 0 and the search stops at once. The signed size
    // keeps the comparison right for negative values as well.
    if (std::ssize(open) >= needed) break;
    if (_tiles[id].tileIndex != icon) continue;
    (_tiles[id].curtainState == kCurtainClosed ? closed : open).push_back(id);
  }
  for (const int id : closed) {
    if (std::ssize(open) >= needed) break;
    open.push_back(id);
  }
  open.resize(std::min<size_t>(open.size(), std::max(needed, 0)));
  return open;
}

std::vector<int> TileBoard::TakeForMatch(int id) {
  // Tests whether the bar accepted the tile, not whether any cover changed: an accepted take with
  // an empty list also ends here.
  if (Take(id, false)) return {};
  // No room: the tile clears with the bar's tiles of its icon.
  std::vector<int> cleared;
  // Walks a copy, because removing a tile changes the bar's list.
  for (const int other : std::vector<int>(_bar.tiles())) {
    if (_tiles[other].tileIndex != _tiles[id].tileIndex) continue;
    _bar.Remove(other);
    cleared.push_back(other);
  }
  _tiles[id].brokeGlassOf = BreakNeighbourGlass(id);
  LeaveBoard(id);
  cleared.push_back(id);
  _covers.Update();
  return cleared;
}

void TileBoard::LeaveBoard(int id) {
  PlayTile& tile = _tiles[id];
  // There is no slide to wait for, so both flags fall together, unlike in Take and Land.
  tile.onBoard = tile.belongsToBoard = false;
  tile.selected = true;
  _covers.TakeOff(id);
}

std::optional<int> TileBoard::FirstOnBoardWith(int icon) const {
  for (const int id : OnBoard()) {
    if (_tiles[id].tileIndex == icon) return id;
  }
  return std::nullopt;
}

std::vector<int> TileBoard::Revive(FailMode failMode) {
  std::vector<int> removed;
  switch (failMode) {
    case FailMode::Curtain:
      for (const int id : OnBoard())
        _tiles[id].curtainState = kNoCurtain;
      break;
    case FailMode::Bomb:
      for (int id = 0; id < TileCount(); ++id) {
        PlayTile& tile = _tiles[id];
        // The same test as for ticking: bombs on covered tiles keep their current count.
        const bool counts = tile.belongsToBoard ? IsActive(id) : _bar.Holds(id);
        if (counts && tile.startBombAmount > 0) tile.bombAmount = tile.startBombAmount;
      }
      break;
    case FailMode::Glass:
      for (const int id : OnBoard())
        _tiles[id].glassCount = 0;
      break;
    default:
      removed = ClearLastTiles();
      break;
  }
  _covers.Update();
  return removed;
}

// Clears whole icon groups from the end of the bar until at least three bar tiles, or all if
// fewer, are gone. Bar icons 1, 1, 2, 3 lose 3, then 2, then both 1s, so four leave. The board
// supplies up to two, two and one more to complete the threes.
std::vector<int> TileBoard::ClearLastTiles() {
  std::vector<int> removed;
  int left = std::min(_bar.size(), kMatch);
  while (left >= 1 && _bar.size() > 0) {
    const int last = _bar.tiles().back();
    const int icon = _tiles[last].tileIndex;
    std::vector<int> group{last};
    for (const int id : _bar.tiles()) {
      if (id != last && _tiles[id].tileIndex == icon) group.push_back(id);
    }
    const int fromBoard = std::clamp(kMatch - static_cast<int>(group.size()), 0, kMatch);
    for (int i = 0; i < fromBoard; ++i) {
      const std::optional<int> id = FirstOnBoardWith(icon);
      if (!id) break;
      _tiles[*id].brokeGlassOf = BreakNeighbourGlass(*id);
      // Must come before the next search, which would otherwise find this same tile again.
      LeaveBoard(*id);
      removed.push_back(*id);
    }
    for (const int id : group) {
      _bar.Remove(id);
      removed.push_back(id);
      // Only bar tiles count towards the limit; those from the board do not.
      --left;
    }
  }
  return removed;
}

}  // namespace mm::tile_match
