/*
 * Places a square picture on a layer, then grows and fades it over one span of seconds, at whose
 * end the node is destroyed.
 */
#include "games/matching/common/undo_burst.h"

#include "kit/basics.h"

namespace mm::matching {

Node& ShowUndoBurst(Node& layer, Vec2 at, float seconds) {
  Node& burst = kit::Picture(layer, "matching/undo_burst",
                             {.at = at, .width = UndoBurst::kSide, .height = UndoBurst::kSide});
  BurstAway(burst, seconds);
  // The reference is good only until the burst destroys itself, `seconds` from now.
  return burst;
}

void BurstAway(Node& burst, float seconds) {
  burst.Animate(burst).ScaleTo(UndoBurst::kGrowth, seconds);
  burst.Animate(burst).FadeTo(0, seconds).SetEase(Ease::InQuad);
  burst.DestroyAfter(seconds);
}

}  // namespace mm::matching
