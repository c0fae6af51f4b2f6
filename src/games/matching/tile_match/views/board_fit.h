#pragma once

#include <vector>

#include "engine/core/geometry.h"
#include "games/matching/common/board_fit.h"

namespace mm::tile_match {

// The scene's alignment markers, in the world units of the board's camera: x across the screen and
// z up it. Marker 3 is the lines' bottom, under which the alert stands; marker 5 their top; marker
// 6 their left, which is also the bar's left limit.
using AlignMarkers = matching::FitLines;

// Where the board and the bar stand once fitted. A tile at `place` (its spot on the table at scale
// 1, as the screen shows it) lies at `scale` × (`place` + `offset`): the holder of the tiles scales
// about the world's origin, and aligning shifts the tiles inside it.
struct BoardFit {
  float scale = 1;
  Vec2 offset{0};
  float barScale = 1;

  Vec2 WorldOf(Vec2 place) const { return scale * (place + offset); }
};

// What the fit measures of one part.
struct BoardToFit {
  // Each tile's spot as the screen shows it, in the order the tiles were made.
  std::vector<Vec2> places;
  // Each tile's x and z on the table, which choose the extreme tiles.
  std::vector<Vec2> tablePlaces;
  // Slot 0's x from the bar's middle, at bar scale 1, and the bar's middle.
  float firstSlotX = 0;
  float barX = 0;
  // The second part of the first level keeps the scale that the first part left.
  bool keepsScale = false;
};

// Centres the board between the markers, sets it to 0.95 and shrinks it where it reaches past the
// left or the top limit, or where slot 0 does past the left; the bar takes the board's scale. Then
// it centres the board again. `before` is the fit left by the previous part, or the scene's.
BoardFit FitToMarkers(const BoardToFit& board, const AlignMarkers& markers, BoardFit before = {});

}  // namespace mm::tile_match
