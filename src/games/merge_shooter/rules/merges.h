#pragma once

#include <optional>
#include <vector>

#include "games/merge_shooter/rules/board.h"

namespace mm::merge_shooter {

struct GlassCrack {
  Place place;
  int livesLeft = 0;
};

// One merge: the absorbed tiles slid into the target, which took the doubled number.
struct Merge {
  int targetId = 0;
  Place target;
  int number = 0;
  std::vector<int> absorbedIds;
  std::vector<Place> absorbedFrom;
  // How many tiles the merge absorbed, for combos and rockets; 0 when it earns neither.
  int earned = 0;
  std::vector<GlassCrack> cracks;
  // Camera tiles that took a frame.
  std::vector<int> cameraHits;
};

// The merge step after a shot: touching equal numbers merge, one merge at a time.
class Merges {
 public:
  explicit Merges(Board& board) : _board(board) {}

  // Runs the three passes over the board in board order, and makes the first merge they find.
  std::optional<Merge> checkForMatches();
  // The tiles that may merge into the tile: equal numbers and jokers, none covered, none 4096.
  std::vector<Place> getSameNums(Place place) const;
  // The touching tiles that a joker or a camera may reach.
  std::vector<Place> getCollidedTiles(Place place) const;
  // Hits the cameras that touch the tile; only cameras that are not covered take a frame.
  void ReduceNeighbourCameras(Place place, std::vector<int>& hits);
  // Takes a life off the glass of every touching tile.
  void reduceNeighbourGlasses(Place place, std::vector<GlassCrack>& cracks);
  // A frame for a camera that still collects.
  static bool HitCamera(Tile& camera);

 private:
  std::optional<Merge> MultiMerge();
  std::optional<Place> FindStartTile();
  std::optional<Merge> Resolve(std::optional<Place> start);
  std::optional<Merge> ResolveAt(Place place, bool& skipRow);
  std::optional<Merge> ResolveJoker(Place place, bool& skipRow);
  Merge mergeDeleteTiles(const std::vector<Place>& absorbed, Place target);
  void mergeValueChange(Merge& merge, int absorbed, Place mainTile);
  bool IsHigher(Place a, Place b) const { return a.row < b.row; }

  Board& _board;
};

}  // namespace mm::merge_shooter
