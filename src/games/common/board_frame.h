#pragma once

#include <set>

#include "engine/scene/node.h"
#include "hosting/features/cell.h"

namespace mm {

// The floor of a board of any shape, with one rounded outline around it and around its holes. The
// node's origin is the middle of cell (0, 0).
class BoardFrame : public Node {
 public:
  // How far the outline reaches beyond the cells, as a fraction of a cell.
  static constexpr float kMargin = 0.125f;

  BoardFrame(std::set<Cell> cells, float cellSize)
      : _cells(std::move(cells)), _cellSize(cellSize) {}

 private:
  void Build() override;

  std::set<Cell> _cells;
  float _cellSize;
};

}  // namespace mm
