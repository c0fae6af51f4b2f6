#pragma once

#include <optional>
#include <vector>

#include "games/merge_shooter/rules/board.h"

namespace mm::merge_shooter {

struct GlassCrack {
  Square square;
  int livesLeft = 0;
};

// One merge: the absorbed tiles slid into the target, which took the doubled number.
struct Merge {
  int targetId = 0;
  Square target;
  int number = 0;
  std::vector<int> absorbedIds;
  std::vector<Square> absorbedFrom;
  // How many tiles the merge absorbed, for combos and rockets; 0 when it earns neither.
  int earned = 0;
  std::vector<GlassCrack> cracks;
  // Camera tiles that took a frame.
  std::vector<int> cameraHits;
  // The merged tile has no equal neighbour left, so this is the last merge of its chain for now.
  bool final = false;
};

// The merge step after a shot: touching equal numbers merge, one merge at a time.
class Merges {
 public:
  explicit Merges(Board& board) : _board(board) {}

  // Runs the three passes over the board in board order, and makes the first merge they find.
  std::optional<Merge> checkForMatches();
  // The tiles that may merge into the tile: equal numbers and jokers, none covered, none 4096.
  std::vector<Square> getSameNums(Square square) const;
  // The touching tiles that a joker or a camera may reach.
  std::vector<Square> getCollidedTiles(Square square) const;
  // Hits the cameras that touch the tile; only cameras that are not covered take a frame.
  void ReduceNeighbourCameras(Square square, std::vector<int>& hits);
  // Takes a life off the glass of every touching tile.
  void reduceNeighbourGlasses(Square square, std::vector<GlassCrack>& cracks);
  // A frame for a camera that still collects.
  static bool HitCamera(Tile& camera);

 private:
  std::optional<Merge> MultiMerge();
  std::optional<Square> FindStartTile();
  std::optional<Merge> Resolve(std::optional<Square> start);
  std::optional<Merge> ResolveAt(Square square, bool& skipRow);
  std::optional<Merge> ResolveJoker(Square square, bool& skipRow);
  Merge mergeDeleteTiles(const std::vector<Square>& absorbed, Square target);
  void mergeValueChange(Merge& merge, int absorbed, Square mainTile);
  bool IsHigher(Square a, Square b) const { return a.row < b.row; }

  Board& _board;
};

}  // namespace mm::merge_shooter
