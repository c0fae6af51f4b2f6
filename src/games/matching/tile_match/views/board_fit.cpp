#include "games/matching/tile_match/views/board_fit.h"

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

// What slot 0 takes off the scale: a rate times how far it passes the left limit, at the bar's
// scale before this fit.
float PastLeftBySlot(const BoardToFit& board, const AlignMarkers& markers, float barScale) {
  const float slotEdge = board.barX + board.firstSlotX * barScale - kSlotHalf;
  if (markers.left <= slotEdge) return 0;
  return std::abs(slotEdge - markers.left) * kSlotShrinkRate;
}

}  // namespace

BoardFit FitToMarkers(const BoardToFit& board, const AlignMarkers& markers, BoardFit before) {
  if (board.places.empty()) return before;
  matching::BoardFitter fitter(board.places, board.tablePlaces,
                               {.left = kLeftEdge, .top = kTopEdge, .bottom = kBottomEdge}, markers,
                               {.shift = kHolderAt / before.scale, .scale = before.scale});
  fitter.Centre();
  fitter.SetScale(kBoardScale);
  BoardFit fit = before;
  if (!board.keepsScale) {
    fitter.Shrink(fitter.PastLeft(kLeftShrinkRate, kMostLeftShrink));
    fitter.Shrink(fitter.PastTop(kTopShrinkRate));
    fitter.Shrink(PastLeftBySlot(board, markers, before.barScale));
    fit.barScale = fitter.Board().scale;
  }
  fitter.Centre();
  fit.scale = fitter.Board().scale;
  fit.offset = fitter.Board().shift;
  return fit;
}

}  // namespace mm::tile_match
