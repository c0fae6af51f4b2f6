#include "games/common/board_fit.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace mm {

void FitBoard(Node& board, const Rect& content, const Rect& area, float maxScale) {
  const Vec2 room = area.Size() / board.Parent()->GlobalScale() / content.Size();
  board.SetScale(std::min({room.x, room.y, maxScale}));
  const Vec2 offCenter = board.ToGlobal(content.Center()) - area.Center();
  board.SetGlobalPosition(board.GlobalPosition() - offCenter);
}

}  // namespace mm
