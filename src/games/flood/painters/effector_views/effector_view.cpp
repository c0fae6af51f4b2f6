/*
 * Flies a node along one straight leg given in cells, placing it in the view's own space and
 * reporting the cells it crosses.
 */
#include "games/flood/painters/effector_views/effector_view.h"

#include "engine/motion/animator.h"

namespace mm::flood {

Vec2 EffectorView::LocalPosition(Vec2 cell) const {
  const Vec2 board = _sweeps.BoardPosition(cell);
  return (board - Position()) / Scale();
}

Task<> EffectorView::Fly(Flight flight, std::function<void(Cell)> onTileEnter) {
  if (flight.animator) flight.animator->Play(std::string(flight.leg.state));
  // The floor keeps a zero speed from dividing by zero; 3.5 cells at speed 7 take half a second.
  const float seconds = flight.leg.Distance() / std::max(flight.speed, 1e-3f);
  Vec2 last = flight.leg.from;
  Node* mover = flight.mover;
  // The curve is applied here by Eased, so the animation itself must stay linear or the easing
  // would act twice.
  co_await AnimateValue(0, 1, seconds, [this, mover, flight, &last, onTileEnter](float progress) {
    const Vec2 at = glm::mix(flight.leg.from, flight.leg.to, Eased(flight.ease, progress));
    mover->SetPosition(LocalPosition(at));
    for (const Cell cell : CellsCrossed(last, at)) {
      if (onTileEnter) onTileEnter(cell);
    }
    last = at;
  }).SetEase(Ease::Linear);
}

}  // namespace mm::flood
