#include "games/column_drop/input_manager.h"

#include "games/column_drop/level_manager.h"
#include "games/column_drop/views/board_view.h"

namespace mm::column_drop {

void InputManager::Build() { SetTouchable(true); }

void InputManager::Align() {
  const Rect window = _view.Window();
  SetSize(window.Size() / Parent()->GlobalScale());
  SetGlobalPosition(window.Center());
}

void InputManager::OnPointerDown(const PointerEvent& event) {
  if (const std::optional<int> column = _view.ColumnAt(event.position)) _level.AddBlock(*column);
}

}  // namespace mm::column_drop
