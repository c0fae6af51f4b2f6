#include "games/matching/tile_match/views/board_fit.h"

#include <algorithm>
#include <cmath>

namespace mm::tile_match {
namespace {

// The tiles' holder is made at this world point, before the board is aligned.
constexpr Vec2 kHolderAt{-1.7f, 1.5f};
constexpr float kBoardScale = 0.95f;
// How far a tile's edge markers lie from its middle, in board units at scale 1. The bottom one
// takes in the tile's thickness.
constexpr float kLeftEdge = 0.55f;
constexpr float kTopEdge = 0.55f;
constexpr float kBottomEdge = 0.65f;
// Slot 0's own left edge, from its middle.
constexpr float kSlotHalf = 0.5f;
constexpr float kLeftShrinkRate = 0.25f;
constexpr float kMostLeftShrink = 0.25f;
constexpr float kTopShrinkRate = 0.125f;
constexpr float kSlotShrinkRate = 0.5f;
// A board far too large for the screen would otherwise shrink through zero and show mirrored.
constexpr float kSmallestScale = 0.2f;

struct Extremes {
  int left = 0, right = 0, top = 0, bottom = 0;
};

// The first tile found keeps an extreme on a tie.
Extremes FindExtremes(const std::vector<Vec2>& table) {
  Extremes most;
  for (int id = 1; id < static_cast<int>(table.size()); ++id) {
    if (table[most.left].x > table[id].x) most.left = id;
    if (table[most.right].x < table[id].x) most.right = id;
    if (table[most.top].y < table[id].y) most.top = id;
    if (table[most.bottom].y > table[id].y) most.bottom = id;
  }
  return most;
}

class Fitter {
 public:
  Fitter(const BoardToFit& board, const AlignMarkers& markers, BoardFit fit)
      : _board(board), _markers(markers), _most(FindExtremes(board.tablePlaces)), _fit(fit) {}

  BoardFit Run() {
    _fit.offset = kHolderAt / _fit.scale;
    Align();
    Scale();
    Align();
    return _fit;
  }

 private:
  Vec2 At(int id) const { return _fit.WorldOf(_board.places[id]); }
  float LeftEdge() const { return At(_most.left).x - kLeftEdge * _fit.scale; }
  float TopEdge() const { return At(_most.top).y + kTopEdge * _fit.scale; }
  float BottomEdge() const { return At(_most.bottom).y - kBottomEdge * _fit.scale; }

  // Every tile moves by the distance from the board's middle to the screen's across, and to the
  // middle of the markers up the screen.
  void Align() {
    const float across = _markers.centreX - (At(_most.left).x + At(_most.right).x) / 2;
    const float up = (_markers.top + _markers.bottom) / 2 - (TopEdge() + BottomEdge()) / 2;
    _fit.offset += Vec2(across, up) / _fit.scale;
  }

  void Scale() {
    _fit.scale = kBoardScale;
    if (_board.keepsScale) return;
    Shrink(LeftShrink());
    Shrink(TopShrink());
    Shrink(SlotShrink());
    _fit.barScale = _fit.scale;
  }

  void Shrink(float amount) {
    if (amount > 0) _fit.scale = std::max(_fit.scale - amount, kSmallestScale);
  }

  float LeftShrink() const {
    const float edge = LeftEdge();
    if (_markers.left <= edge) return 0;
    return std::min(std::abs(edge - _markers.left) * kLeftShrinkRate, kMostLeftShrink);
  }

  float TopShrink() const {
    const float edge = TopEdge();
    if (_markers.top >= edge) return 0;
    return std::abs(edge - _markers.top) * kTopShrinkRate;
  }

  float SlotShrink() const {
    const float slotEdge = _board.barX + _board.firstSlotX * _fit.barScale - kSlotHalf;
    if (_markers.left <= slotEdge) return 0;
    return std::abs(slotEdge - _markers.left) * kSlotShrinkRate;
  }

  const BoardToFit& _board;
  const AlignMarkers& _markers;
  const Extremes _most;
  BoardFit _fit;
};

}  // namespace

BoardFit FitToMarkers(const BoardToFit& board, const AlignMarkers& markers, BoardFit before) {
  if (board.places.empty()) return before;
  return Fitter(board, markers, before).Run();
}

}  // namespace mm::tile_match
