#pragma once

#include "engine/core/color.h"
#include "engine/draw/picture_library.h"
#include "hosting/features/cell.h"

namespace mm::pipe_connect {

// The side of a cell, for which the pictures are drawn.
inline constexpr float kCellSize = 168;

// The pictures that each colour has.
enum class Slot {
  Filled,
  Hole,
  // A hole with a pipe on that side.
  HoleLeft,
  HoleRight,
  HoleTop,
  HoleBottom,
  // Unturned, a corner joins the top and the right, an end comes from below, a straight lies flat.
  Corner,
  End,
  Straight,
};

struct PipePiece {
  Slot slot;
  float rotation;

  bool operator==(const PipePiece&) const = default;
};

Sprite SpriteOf(int colorIndex, Slot slot);
Color TintOf(int colorIndex);

// The piece of a cell that the pipe enters by the step `previous` and leaves by the step `next`,
// which is zero at the pipe's open end.
PipePiece PieceFor(Cell previous, Cell next);
// The picture of a hole whose pipe reaches it by that step.
Slot JoinedHoleFor(Cell stepIntoHole);

}  // namespace mm::pipe_connect
