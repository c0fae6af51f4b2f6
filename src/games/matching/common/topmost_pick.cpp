/*
 * Finds the piece on the board that is drawn last under a point, whether covered or free.
 */
#include "games/matching/common/topmost_pick.h"

namespace mm::matching {

std::optional<int> PickTopmost(const CoverGraph& board, Vec2 point) {
  std::optional<int> picked;
  float pickedKey = 0;
  for (int id = 0; id < board.size(); ++id) {
    const Placement& placement = board.PlacementOf(id);
    if (!board.OnBoard(id) || !placement.Plan().Contains(point)) continue;
    const float key = DrawKey(placement.position);
    // On equal keys the later id wins, as a stable drawing order by id puts it on top.
    if (!picked || key >= pickedKey) {
      picked = id;
      pickedKey = key;
    }
  }
  return picked;
}

}  // namespace mm::matching
