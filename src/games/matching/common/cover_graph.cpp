/*
 * Finds covers by comparing the heights and outlines of pieces pair by pair. Adding, moving or
 * taking off a piece leaves the stored counts as they were until Update recounts them, whereas
 * CoversOf works from the current state.
 */
#include "games/matching/common/cover_graph.h"

namespace mm::matching {
namespace {

// Outlines that only touch along an edge do not cover each other.
constexpr float kTouch = 0.01f;

bool OverlapsMoreThanTouching(const Rect& a, const Rect& b) {
  return a.min.x + kTouch < b.max.x && b.min.x + kTouch < a.max.x && a.min.y + kTouch < b.max.y &&
         b.min.y + kTouch < a.max.y;
}

}  // namespace

int CoverGraph::Add(const Placement& placement) {
  _pieces.push_back({.placement = placement});
  return size() - 1;
}

bool CoverGraph::Lies(const Piece& upper, const Piece& lower) const {
  return upper.onBoard && upper.placement.position.y > lower.placement.position.y &&
         OverlapsMoreThanTouching(upper.placement.Plan(), lower.placement.Plan());
}

std::vector<int> CoverGraph::CoversOf(int id) const {
  std::vector<int> covers;
  for (int other = 0; other < size(); ++other) {
    if (other != id && Lies(_pieces[other], _pieces[id])) covers.push_back(other);
  }
  return covers;
}

std::vector<int> CoverGraph::Update() {
  std::vector<int> changed;
  for (int id = 0; id < size(); ++id) {
    Piece& piece = _pieces[id];
    const int count = piece.onBoard ? static_cast<int>(CoversOf(id).size()) : 0;
    // Only a step to or from zero is reported: 2 covers to 1 is not, 1 to 0 is. A piece off the
    // board drops to zero unreported.
    if (piece.onBoard && (count == 0) != (piece.coverCount == 0)) changed.push_back(id);
    piece.coverCount = count;
  }
  return changed;
}

}  // namespace mm::matching
