/*
 * Lays a touch area over the board's window and turns pointer positions into columns for
 * LevelManager::AddBlock. A press asks once, and Update repeats the question while a finger stays
 * down.
 */
#include "games/column_drop/input_manager.h"

#include "engine/input/input_router.h"
#include "games/column_drop/level_manager.h"
#include "games/column_drop/views/board_view.h"

namespace mm::column_drop {
namespace {

// The columns of a new board take no press until this has passed.
constexpr float kSwitchOnDelay = 0.5f;

}  // namespace

void InputManager::Build() {
  // LevelManager::TakesTaps reads this state too, so the bot waits out the same delay.
  SetTouchable(false);
  After(kSwitchOnDelay, [this] { SetTouchable(true); });
}

void InputManager::Align() {
  const Rect window = _view.Window();
  // The window is in global units but the size is local: 600 wide under a parent scale of 2 gives
  // 300.
  SetSize(window.Size() / Parent()->GlobalScale());
  SetGlobalPosition(window.Center());
}

void InputManager::Update() {
  if (_fingerHeld && Input().IsPointerDown()) DropAt(Input().PointerPosition());
}

void InputManager::OnPointerDown(const PointerEvent& event) {
  _fingerHeld = event.byFinger;
  DropAt(event.position);
}

void InputManager::OnPointerUp(const PointerEvent& /*event*/) { _fingerHeld = false; }

void InputManager::OnPointerCancel() { _fingerHeld = false; }

void InputManager::DropAt(Vec2 point) {
  if (const std::optional<int> column = _view.ColumnAt(point)) _level.AddBlock(*column);
}

}  // namespace mm::column_drop
