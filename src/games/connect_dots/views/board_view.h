#pragma once

#include <map>
#include <optional>

#include "engine/scene/node.h"
#include "games/common/board_grid.h"
#include "games/connect_dots/rules/board.h"

namespace mm::connect_dots {

class BoardEffects;
class ChainView;
class DotView;

// The board on the screen, centred on this node: its frame, a view for each tile, and the layers
// between them.
class BoardView : public Node {
 public:
  explicit BoardView(Board& board) : _board(board) {}

  // Makes the board as large as the screen's shape asks, within the global `area`.
  void Align(const Rect& area);

  Vec2 PositionOf(Cell cell) const;
  // The view of a tile of the board.
  DotView& ViewOf(const Dot& dot) const { return *_dotViews.at(&dot); }
  Vec2 GlobalPositionOf(Cell cell) const { return ToGlobal(PositionOf(cell)); }
  // A global point on the upper part of the board.
  Vec2 TopCenter() const { return ToGlobal({0, Grid().Size().y / 3}); }
  // The global height of the frame's lower edge.
  float GlobalBottom() const { return ToGlobal(Grid().Framed().min).y; }
  // The cell under a global point, unless the point lies in the gap between two dots.
  std::optional<Cell> CellAt(Vec2 globalPoint) const;
  // The cells whose eight neighbours all belong to the board.
  const Cells& BorderlessList() const { return _interior; }

  // Lights the board from behind while a square is closed.
  void ShowSquareLight(std::optional<Color> color);
  void Jolt();

  // The band from the chain's head to the finger.
  ChainView& Band() const { return *_band; }
  // Above the dots: charges and marks.
  Node& Overlays() const { return *_overlays; }
  BoardEffects& Effects() const { return *_effects; }

 private:
  void Build() override;
  void BuildFrame();
  void BuildDots();
  BoardGrid Grid() const;
  // The cells and the frame around them.

  Board& _board;
  std::map<const Dot*, Ref<DotView>> _dotViews;
  Cells _interior;
  Ref<Node> _squareLight, _overlays;
  Ref<ChainView> _band;
  Ref<BoardEffects> _effects;
};

// What a screen of this height-to-width ratio adds to the scale of a board of eight columns.
float HandleAspectRatio(float ratio);

}  // namespace mm::connect_dots
