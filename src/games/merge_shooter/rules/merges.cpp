/*
 * Finds and carries out at most one merge per checkForMatches call, so a caller repeats it until
 * it returns nothing. Tiles with two or more matches go first, then a tile that moved, then, if no
 * start was found, the whole board. Searching is not read-only: it can turn a joker into a number
 * and pass the moved mark to a neighbour. Each merge goes through mergeDeleteTiles, which changes
 * the tiles, and then mergeValueChange, which hits cameras and sets the earnings.
 */
#include "games/merge_shooter/rules/merges.h"

#include <algorithm>

namespace mm::merge_shooter {
namespace {

// A merge that absorbs this many tiles at once earns a combo and a rocket.
constexpr int kEarningMerge = 2;

}  // namespace

bool Merges::HitCamera(Tile& camera) {
  if (!camera.cameraActive) return false;
  --camera.framesToCollect;
  return true;
}

std::vector<Square> Merges::getSameNums(Square square) const {
  const Tile& tile = *_board.TileAt(square);
  // A joker has no number of its own to match; FindStartTile and ResolveJoker pick one for it.
  if (_board.IsCovered(square) || tile.IsJoker()) return {};
  std::vector<Square> same;
  for (const Square next : _board.Neighbours(square)) {
    const Tile& other = *_board.TileAt(next);
    const bool matches = other.number == tile.number || other.IsJoker();
    // Cameras are not filtered out here, so callers have to check for them.
    if (matches && !_board.IsCovered(next) && other.number != kHighestNumber && !other.IsRocket()) {
      same.push_back(next);
    }
  }
  return same;
}

std::vector<Square> Merges::getCollidedTiles(Square square) const {
  const Tile& tile = *_board.TileAt(square);
  std::vector<Square> usable;
  for (const Square next : _board.Neighbours(square)) {
    const Tile& other = *_board.TileAt(next);
    if (tile.IsJoker() && other.IsJoker()) continue;
    if (_board.IsCovered(next) || other.number >= kHighestNumber) continue;
    usable.push_back(next);
  }
  return usable;
}

void Merges::ReduceNeighbourCameras(Square square, std::vector<int>& hits) {
  for (const Square next : getCollidedTiles(square)) {
    Tile& other = *_board.TileAt(next);
    if (other.IsCamera() && HitCamera(other)) hits.push_back(other.id);
  }
}

void Merges::reduceNeighbourGlasses(Square square, std::vector<GlassCrack>& cracks) {
  for (const Square next : _board.Neighbours(square)) {
    Slot& slot = _board.At(next);
    // The crack reports the lives left after this hit: glass of 2 gives 1, and 0 means it has
    // broken.
    if (slot.glass > 0) cracks.push_back({next, --slot.glass});
  }
}

std::optional<Merge> Merges::checkForMatches() {
  if (std::optional<Merge> merge = MultiMerge()) return merge;
  return Resolve(FindStartTile());
}

std::optional<Merge> Merges::MultiMerge() {
  for (const Square square : _board.TilePlaces()) {
    const Tile& tile = *_board.TileAt(square);
    const std::vector<Square> same = getSameNums(square);
    if (same.size() < 2 || tile.number == kHighestNumber || tile.IsCamera()) continue;
    Merge merge = mergeDeleteTiles(same, square);
    mergeValueChange(merge, static_cast<int>(same.size()), square);
    return merge;
  }
  return std::nullopt;
}

std::optional<Square> Merges::FindStartTile() {
  for (const Square square : _board.TilePlaces()) {
    Tile& tile = *_board.TileAt(square);
    std::vector<Square> same = getSameNums(square);
    if (same.empty()) {
      if (!tile.IsJoker() || tile.type != TileType::Basic || !tile.moved) continue;
      const std::vector<Square> usable = getCollidedTiles(square);
      if (_board.IsCovered(square)) return std::nullopt;
      if (usable.empty()) continue;
      // The joker takes the highest number it touches: between an 8 and a 32 it becomes 32.
      int value = kLowestNumber;
      for (const Square next : usable) {
        const Tile& other = *_board.TileAt(next);
        if (!other.IsCamera()) value = std::max(value, other.number);
        // A joker that only a camera touches stays a joker.
        if (other.IsCamera() && usable.size() == 1) return std::nullopt;
      }
      tile.Grow(value);
      same = getSameNums(square);
    } else if (!tile.moved) {
      continue;
    }
    // With a single match above it, the moved tile hands over the start, so that the merge lands
    // in the higher tile: an 8 in row 3 below an 8 in row 2 leaves 16 in row 2.
    if (same.size() == 1 && IsHigher(same.front(), square)) {
      tile.moved = false;
      _board.TileAt(same.front())->moved = true;
      return same.front();
    }
    return square;
  }
  return std::nullopt;
}

std::optional<Merge> Merges::Resolve(std::optional<Square> start) {
  // A start tile limits the search to itself; without one, pairs in which nothing moved can still
  // merge.
  const std::vector<Square> squares = start ? std::vector{*start} : _board.TilePlaces();
  std::optional<int> skippedRow;
  for (const Square square : squares) {
    if (skippedRow == square.row) continue;
    bool skipRow = false;
    if (std::optional<Merge> merge = ResolveAt(square, skipRow)) return merge;
    if (skipRow) skippedRow = square.row;
  }
  return std::nullopt;
}

std::optional<Merge> Merges::ResolveAt(Square square, bool& skipRow) {
  const Tile& tile = *_board.TileAt(square);
  // A 4096 is finished, and it also ends the search of the rest of its row.
  if (tile.number > kHighestNumber - 1) {
    skipRow = true;
    return std::nullopt;
  }
  const std::vector<Square> same = getSameNums(square);
  if (!same.empty() && !_board.TileAt(same.front())->IsCamera() && tile.type == TileType::Basic) {
    Merge merge = mergeDeleteTiles(same, square);
    mergeValueChange(merge, static_cast<int>(same.size()), square);
    return merge;
  }
  if (!tile.IsJoker() || tile.type != TileType::Basic || _board.IsCovered(square)) {
    return std::nullopt;
  }
  return ResolveJoker(square, skipRow);
}

std::optional<Merge> Merges::ResolveJoker(Square square, bool& skipRow) {
  std::vector<int> cameraHits;
  std::vector<Square> others;
  for (const Square next : getCollidedTiles(square)) {
    Tile& other = *_board.TileAt(next);
    if (!other.IsCamera()) {
      others.push_back(next);
    } else if (HitCamera(other)) {
      cameraHits.push_back(other.id);
    }
  }
  if (others.empty()) {
    skipRow = true;
    return std::nullopt;
  }
  auto numberAt = [&](Square p) { return _board.TileAt(p)->number; };
  Square best = others.front();
  for (const Square next : others) {
    // Equal numbers are settled by row: the higher tile wins.
    if (numberAt(next) > numberAt(best) ||
        (numberAt(next) == numberAt(best) && IsHigher(next, best))) {
      best = next;
    }
  }
  std::vector<Square> equal;
  std::ranges::copy_if(others, std::back_inserter(equal),
                       [&](Square p) { return p != best && numberAt(p) == numberAt(best); });

  Merge merge;
  // Several tiles tie for the highest: the joker takes their number and absorbs them all, so two
  // 8s take it from 8 to 16 to 32.
  if (!equal.empty()) {
    _board.TileAt(square)->Grow(numberAt(best));
    equal.push_back(best);
    merge = mergeDeleteTiles(equal, square);
    mergeValueChange(merge, static_cast<int>(equal.size()), square);
  } else if (IsHigher(square, best)) {
    // The joker is not grown first, because mergeDeleteTiles starts from the absorbed tile's
    // number: an 8 makes 16.
    merge = mergeDeleteTiles({best}, square);
    mergeValueChange(merge, 1, square);
  } else {
    // Level with or below its best neighbour, the joker is the one absorbed.
    merge = mergeDeleteTiles({square}, best);
    mergeValueChange(merge, 1, best);
  }
  merge.cameraHits.insert(merge.cameraHits.begin(), cameraHits.begin(), cameraHits.end());
  return merge;
}

Merge Merges::mergeDeleteTiles(const std::vector<Square>& absorbed, Square target) {
  Merge merge;
  merge.target = target;
  reduceNeighbourGlasses(target, merge.cracks);
  _board.At(target).curtain = false;

  Tile& tile = *_board.TileAt(target);
  // A target without a positive number reads the first absorbed tile, so the list must not be
  // empty.
  int value = tile.number > 0 ? tile.number : _board.TileAt(absorbed.front())->number;
  for (const Square square : absorbed) {
    // Each absorbed tile doubles the number again: a 4 that takes two 4s goes to 8, then 16, while
    // a 2048 that takes two stops at 4096.
    value = std::min(value * 2, kHighestNumber);
    _board.At(square).curtain = false;
    merge.absorbedIds.push_back(_board.TileAt(square)->id);
    merge.absorbedFrom.push_back(square);
    // Absorbed tiles leave the board at once, so that nothing can merge into them.
    _board.At(square).tile.reset();
  }
  tile.Grow(value);
  merge.targetId = tile.id;
  merge.number = value;
  // Checked after the tile has grown and the absorbed tiles are gone, because both change its
  // matches.
  merge.final = getSameNums(target).empty();
  return merge;
}

void Merges::mergeValueChange(Merge& merge, int absorbed, Square mainTile) {
  // The main tile of a joker's merge may itself have been absorbed; its cameras stay unhit.
  if (_board.TileAt(mainTile)) ReduceNeighbourCameras(mainTile, merge.cameraHits);
  // One absorbed tile earns 0, two earn 2.
  merge.earned = absorbed >= kEarningMerge ? absorbed : 0;
}

}  // namespace mm::merge_shooter
