#pragma once

#include <optional>
#include <vector>

#include "engine/draw/image.h"
#include "games/block_placement/template/board.h"
#include "games/block_placement/template/board_geometry.h"

namespace mm::block_placement {

class BlockCell;

// The board on the screen: its frame and its cells, laid out row by row from the top with the
// boxes shaded alternately. Its origin is the middle of the board.
class BoardView : public Node {
 public:
  explicit BoardView(Orvane::BoardGeometry geometry) : geometry(geometry) {}

  BlockCell& CellAt(Cell cell) const { return *_cells.at(Index(cell)); }
  Vec2 GlobalCentreOf(Cell cell) const { return ToGlobal(geometry.CellCentre(cell)); }
  // The cell whose square holds a global point; none in the gaps and off the board.
  std::optional<Cell> CellUnder(Vec2 globalPoint) const;
  // The frame glows while a booster is being used.
  void ShowBoosterBorder(bool on);
  // The frame with the cells, in the board's own space.
  Rect Framed() const;

  const Orvane::BoardGeometry geometry;

 private:
  void Build() override;
  int Index(Cell cell) const { return cell.y * geometry.side + cell.x; }

  std::vector<Ref<BlockCell>> _cells;
  Ref<Image> _border, _boosterBorder;
};

}  // namespace mm::block_placement
