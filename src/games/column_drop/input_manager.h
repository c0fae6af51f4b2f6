#pragma once

#include "engine/scene/node.h"

namespace mm::column_drop {

class BoardView;
class LevelManager;

// Turns a press on the board's window into a drop into the column under it. A mouse acts on the
// press alone; a finger held down asks again every frame, so it drops again as soon as the board
// takes a drop. The columns take presses a moment after the board is built.
class InputManager : public Node {
 public:
  InputManager(LevelManager& level, BoardView& view) : _level(level), _view(view) {}

  // Covers the board's window.
  void Align();

 private:
  void Build() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerCancel() override;
  void DropAt(Vec2 point);

  LevelManager& _level;
  BoardView& _view;
  bool _fingerHeld = false;
};

}  // namespace mm::column_drop
