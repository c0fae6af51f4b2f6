#include "games/merge_shooter/touch_manager.h"

#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/merge_shooter/level_manager.h"
#include "games/merge_shooter/views/board_view.h"

namespace mm::merge_shooter {

void VuzizUdezuzo_TouchManager::OnCreate() {
  Stretch();
  Pressed.Subscribe(*this, [this](const PointerEvent& event) {
    _pressed = true;
    _point = event.position;
    TryShot(_point);
  });
  Moved.Subscribe(*this, [this](const PointerEvent& event) { _point = event.position; });
  Released.Subscribe(*this, [this](const PointerEvent&) {
    _pressed = false;
    tileShot = false;
  });
  // A cancelled press keeps its shot, so that the next press starts afresh.
  Cancelled.Subscribe(*this, [this] { _pressed = false; });
}

bool VuzizUdezuzo_TouchManager::AcceptsInput() const {
  return levelManager.root.Lifecycle().AcceptsInput() && levelManager.IsSettled();
}

void VuzizUdezuzo_TouchManager::Update() {
  // A finger that rests on a column fires once the board lets it.
  if (_pressed && !tileShot) TryShot(_point);
}

void VuzizUdezuzo_TouchManager::TryShot(Vec2 point) {
  if (tileShot || !AcceptsInput()) return;
  const std::optional<int> column = levelManager.view->ColumnAt(point);
  if (!column) return;
  tileShot = true;
  levelManager.TryShot(*column);
}

}  // namespace mm::merge_shooter
