#include "games/common/board_fit.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace mm {

void FitBoard(Node& board, const Rect& content, const Rect& area, float maxScale) {
  const Vec2 room = area.Size() / board.Parent()->GlobalScale() / content.Size();
  // The fitted scale is the board's unit rather than a step of a motion, so that its pictures are
  // rasterised for it from the first frame, not at the unscaled size and then again.
  board.SetUnitScale(std::min({room.x, room.y, maxScale}));
  const Vec2 offCenter = board.ToGlobal(content.Center()) - area.Center();
  board.SetGlobalPosition(board.GlobalPosition() - offCenter);
}

}  // namespace mm
