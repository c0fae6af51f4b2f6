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

std::vector<Place> Merges::getSameNums(Place place) const {
  const Tile& tile = *_board.TileAt(place);
  if (_board.IsCovered(place) || tile.IsJoker()) return {};
  std::vector<Place> same;
  for (const Place next : _board.Neighbours(place)) {
    const Tile& other = *_board.TileAt(next);
    const bool matches = other.number == tile.number || other.IsJoker();
    if (matches && !_board.IsCovered(next) && other.number != kHighestNumber && !other.IsRocket()) {
      same.push_back(next);
    }
  }
  return same;
}

std::vector<Place> Merges::getCollidedTiles(Place place) const {
  const Tile& tile = *_board.TileAt(place);
  std::vector<Place> usable;
  for (const Place next : _board.Neighbours(place)) {
    const Tile& other = *_board.TileAt(next);
    if (tile.IsJoker() && other.IsJoker()) continue;
    if (_board.IsCovered(next) || other.number >= kHighestNumber) continue;
    usable.push_back(next);
  }
  return usable;
}

void Merges::ReduceNeighbourCameras(Place place, std::vector<int>& hits) {
  for (const Place next : getCollidedTiles(place)) {
    Tile& other = *_board.TileAt(next);
    if (other.IsCamera() && HitCamera(other)) hits.push_back(other.id);
  }
}

void Merges::reduceNeighbourGlasses(Place place, std::vector<GlassCrack>& cracks) {
  for (const Place next : _board.Neighbours(place)) {
    Slot& slot = _board.At(next);
    if (slot.glass > 0) cracks.push_back({next, --slot.glass});
  }
}

std::optional<Merge> Merges::checkForMatches() {
  if (std::optional<Merge> merge = MultiMerge()) return merge;
  return Resolve(FindStartTile());
}

std::optional<Merge> Merges::MultiMerge() {
  for (const Place place : _board.TilePlaces()) {
    const Tile& tile = *_board.TileAt(place);
    const std::vector<Place> same = getSameNums(place);
    if (same.size() < 2 || tile.number == kHighestNumber || tile.IsCamera()) continue;
    Merge merge = mergeDeleteTiles(same, place);
    mergeValueChange(merge, static_cast<int>(same.size()), place);
    return merge;
  }
  return std::nullopt;
}

std::optional<Place> Merges::FindStartTile() {
  for (const Place place : _board.TilePlaces()) {
    Tile& tile = *_board.TileAt(place);
    std::vector<Place> same = getSameNums(place);
    if (same.empty()) {
      if (!tile.IsJoker() || tile.type != TileType::Basic || !tile.moved) continue;
      const std::vector<Place> usable = getCollidedTiles(place);
      if (_board.IsCovered(place)) return std::nullopt;
      if (usable.empty()) continue;
      int value = kLowestNumber;
      for (const Place next : usable) {
        const Tile& other = *_board.TileAt(next);
        if (!other.IsCamera()) value = std::max(value, other.number);
        // A joker that only a camera touches stays a joker.
        if (other.IsCamera() && usable.size() == 1) return std::nullopt;
      }
      tile.Grow(value);
      same = getSameNums(place);
    } else if (!tile.moved) {
      continue;
    }
    if (same.size() == 1 && IsHigher(same.front(), place)) {
      tile.moved = false;
      _board.TileAt(same.front())->moved = true;
      return same.front();
    }
    return place;
  }
  return std::nullopt;
}

std::optional<Merge> Merges::Resolve(std::optional<Place> start) {
  const std::vector<Place> places = start ? std::vector{*start} : _board.TilePlaces();
  std::optional<int> skippedRow;
  for (const Place place : places) {
    if (skippedRow == place.row) continue;
    bool skipRow = false;
    if (std::optional<Merge> merge = ResolveAt(place, skipRow)) return merge;
    if (skipRow) skippedRow = place.row;
  }
  return std::nullopt;
}

std::optional<Merge> Merges::ResolveAt(Place place, bool& skipRow) {
  const Tile& tile = *_board.TileAt(place);
  if (tile.number > kHighestNumber - 1) {
    skipRow = true;
    return std::nullopt;
  }
  const std::vector<Place> same = getSameNums(place);
  if (!same.empty() && !_board.TileAt(same.front())->IsCamera() && tile.type == TileType::Basic) {
    Merge merge = mergeDeleteTiles(same, place);
    mergeValueChange(merge, static_cast<int>(same.size()), place);
    return merge;
  }
  if (!tile.IsJoker() || tile.type != TileType::Basic || _board.IsCovered(place)) {
    return std::nullopt;
  }
  return ResolveJoker(place, skipRow);
}

std::optional<Merge> Merges::ResolveJoker(Place place, bool& skipRow) {
  std::vector<int> cameraHits;
  std::vector<Place> others;
  for (const Place next : getCollidedTiles(place)) {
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
  auto numberAt = [&](Place p) { return _board.TileAt(p)->number; };
  Place best = others.front();
  for (const Place next : others) {
    if (numberAt(next) > numberAt(best) ||
        (numberAt(next) == numberAt(best) && IsHigher(next, best))) {
      best = next;
    }
  }
  std::vector<Place> equal;
  std::ranges::copy_if(others, std::back_inserter(equal),
                       [&](Place p) { return p != best && numberAt(p) == numberAt(best); });

  Merge merge;
  if (!equal.empty()) {
    _board.TileAt(place)->Grow(numberAt(best));
    equal.push_back(best);
    merge = mergeDeleteTiles(equal, place);
    mergeValueChange(merge, static_cast<int>(equal.size()), place);
  } else if (IsHigher(place, best)) {
    merge = mergeDeleteTiles({best}, place);
    mergeValueChange(merge, 1, place);
  } else {
    merge = mergeDeleteTiles({place}, best);
    mergeValueChange(merge, 1, best);
  }
  merge.cameraHits.insert(merge.cameraHits.begin(), cameraHits.begin(), cameraHits.end());
  return merge;
}

Merge Merges::mergeDeleteTiles(const std::vector<Place>& absorbed, Place target) {
  Merge merge;
  merge.target = target;
  reduceNeighbourGlasses(target, merge.cracks);
  _board.At(target).curtain = false;

  Tile& tile = *_board.TileAt(target);
  int value = tile.number > 0 ? tile.number : _board.TileAt(absorbed.front())->number;
  for (const Place place : absorbed) {
    value = std::min(value * 2, kHighestNumber);
    _board.At(place).curtain = false;
    merge.absorbedIds.push_back(_board.TileAt(place)->id);
    merge.absorbedFrom.push_back(place);
    // Absorbed tiles leave the board at once, so that nothing can merge into them.
    _board.At(place).tile.reset();
  }
  tile.Grow(value);
  merge.targetId = tile.id;
  merge.number = value;
  return merge;
}

void Merges::mergeValueChange(Merge& merge, int absorbed, Place mainTile) {
  // The main tile of a joker's merge may itself have been absorbed; its cameras stay unhit.
  if (_board.TileAt(mainTile)) ReduceNeighbourCameras(mainTile, merge.cameraHits);
  merge.earned = absorbed >= kEarningMerge ? absorbed : 0;
}

}  // namespace mm::merge_shooter
