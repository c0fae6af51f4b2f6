#include "games/matching/common/undo_burst.h"

#include "kit/basics.h"

namespace mm::matching {

Node& ShowUndoBurst(Node& layer, Vec2 at) {
  Node& burst = kit::Picture(layer, "matching/undo_burst",
                             {.at = at, .width = UndoBurst::kSide, .height = UndoBurst::kSide});
  BurstAway(burst);
  return burst;
}

void BurstAway(Node& burst) {
  burst.Animate(burst).ScaleTo(UndoBurst::kGrowth, UndoBurst::kSeconds);
  burst.Animate(burst).FadeTo(0, UndoBurst::kSeconds).SetEase(Ease::InQuad);
  burst.DestroyAfter(UndoBurst::kSeconds);
}

}  // namespace mm::matching
