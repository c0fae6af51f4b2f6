#pragma once

#include "engine/scene/node.h"

namespace mm::column_drop {

class BoardView;
class LevelManager;

// Turns a press on the board's window into a drop into the column under it. It acts on the press
// alone, so holding the button does not drop again.
class InputManager : public Node {
 public:
  InputManager(LevelManager& level, BoardView& view) : _level(level), _view(view) {}

  // Covers the board's window.
  void Align();

 private:
  void Build() override;
  void OnPointerDown(const PointerEvent& event) override;

  LevelManager& _level;
  BoardView& _view;
};

}  // namespace mm::column_drop
