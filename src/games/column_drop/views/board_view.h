#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/scene/node.h"
#include "games/column_drop/rules/clearing.h"
#include "games/common/board_grid.h"

namespace mm::column_drop {

class BlockView;

// The board on the screen, in the window between the previews and the booster bar. A board taller
// than the window shows its top, and scrolls up as its upper rows empty.
class BoardView : public Node {
 public:
  // In cells of the board's own units: a cell is 1.4 wide, a scroll step 1.2 high.
  static constexpr float kUnit = 100;
  static constexpr float BLOCK_WIDTH = 1.4f;
  static constexpr float blockRelativeHeight = 1.2f;
  static constexpr float kScrollSpeed = 5;
  static constexpr float kScrollStopMargin = 0.6f;

  explicit BoardView(const Grid& grid) : _grid(grid) {}

  // Fits the board to the width or the height of the global area, below the previews; a board too
  // tall for its columns to stay wide enough for a finger keeps the width, and scrolls.
  void Align(const Rect& area);
  void ShowAll(const Grid& grid);
  void ShowCell(Cell cell, const Block& block);
  // Plays one step of a turn and shows the board as it stands after it.
  void PlayPhase(const Phase& phase);
  BlockView& CellView(Cell cell) const { return *_cells.at(cell); }
  Vec2 GlobalPositionOf(Cell cell) const;
  // The middle of the column at the height of the cell where a drop lands.
  std::optional<int> ColumnAt(Vec2 point) const;
  float CellSide() const;
  // The layer above the board where effects fly, unclipped.
  Node& Effects() const { return *_effects; }

  // The window's global rectangle.
  Rect Window() const;
  bool board_does_not_fit_vertically() const { return _doesNotFit; }
  // Scrolls up by `rows` steps, as long as the board's foot stays below the window; the rows of
  // each column that went under the top bar.
  Task<> AdjustGridYPosition(int rows);
  bool isBoardMoving() const { return _boardMoving; }
  std::vector<int> HiddenRows() const;
  float BoardY() const;
  void SetBoardY(float y, bool animate);

 private:
  void Build() override;
  BoardGrid Grid() const;
  Vec2 LocalPositionOf(Cell cell) const;
  void PlayHit(const Hit& hit);
  void PlayFall(const Fall& fall, bool isFirstOfColumn, const column_drop::Grid& after);
  void SpawnCopy(Cell cell, const Hit& hit);
  void FlyRockets(const Hit& hit);
  float BottomBorder() const;

  const column_drop::Grid& _grid;
  Ref<Node> _window, _board, _effects;
  std::map<Cell, Ref<BlockView>> _cells;
  float _topY = 0;
  bool _doesNotFit = false;
  bool _boardMoving = false;
};

}  // namespace mm::column_drop
