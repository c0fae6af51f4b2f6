#pragma once

#include <map>
#include <string>
#include <vector>

#include "games/matching/common/cover_graph.h"
#include "games/matching/common/layered_layout.h"

namespace mm::matching {

// A stacked board drawn in the test: one picture per layer, rows from the top of the screen down,
// a letter for each piece and '.' for an empty cell. A layer may be shifted by half a cell, as
// layouts shift their grids to lie across the joins of the layer below.
struct DrawnLayer {
  std::vector<std::string> rows;
  Vec2 shiftInCells{0};
};

class DrawnStack {
 public:
  // The outline of a piece: a little narrower than the pitch, so that neighbours do not touch.
  static constexpr Vec2 kFootprint{1.0f, 0.9f};

  explicit DrawnStack(const std::vector<DrawnLayer>& layers) {
    const LayoutPitch pitch;
    for (int layer = 0; layer < static_cast<int>(layers.size()); ++layer) {
      const DrawnLayer& drawn = layers[layer];
      const LayoutGrid grid{layer, drawn.shiftInCells * Vec2(pitch.column, pitch.row)};
      const int height = static_cast<int>(drawn.rows.size());
      for (int row = 0; row < height; ++row) {
        const std::string& line = drawn.rows[height - 1 - row];
        for (int column = 0; column < static_cast<int>(line.size()); ++column) {
          if (line[column] == '.') continue;
          const int id = board.Add({CellPosition(pitch, grid, column, row), kFootprint});
          _ids[line[column]] = id;
        }
      }
    }
    board.Update();
  }

  int operator[](char name) const { return _ids.at(name); }
  Vec2 PlanOf(char name) const {
    const Vec3 position = board.PlacementOf((*this)[name]).position;
    return {position.x, position.z};
  }

  // The names of the free pieces on the board, in alphabetical order.
  std::string Free() const {
    std::string free;
    for (const auto& [name, id] : _ids) {
      if (board.OnBoard(id) && board.IsFree(id)) free += name;
    }
    return free;
  }

  CoverGraph board;

 private:
  std::map<char, int> _ids;
};

}  // namespace mm::matching
