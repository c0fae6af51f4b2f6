#pragma once

#include "engine/core/geometry.h"

namespace mm {

class Node;

// Scales and moves `board` so that `content`, a rectangle of its own space, is as large as fits in
// the middle of the global `area`. `maxScale` keeps a small board from growing huge. It is set as
// the board's unit scale, which its pictures are rasterised for.
void FitBoard(Node& board, const Rect& content, const Rect& area, float maxScale);

}  // namespace mm
