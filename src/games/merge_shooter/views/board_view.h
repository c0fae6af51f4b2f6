#pragma once

#include <map>
#include <optional>

#include "engine/draw/image.h"
#include "games/common/board_grid.h"
#include "games/merge_shooter/rules/board.h"

namespace mm::merge_shooter {

class VuzizUdezuzo_TileScript;

// The board on the screen: its frame, the glass and curtains of its cells, its tiles, and the
// shooter with its preview below it. The origin is the middle of the cells.
class BoardView : public Node {
 public:
  explicit BoardView(const Board& board) : _board(board) {}

  // Fits and centres the board and the shooter in a global area.
  void Align(const Rect& area);

  Vec2 PositionOf(Square square) const;
  Vec2 GlobalPositionOf(Square square) const { return ToGlobal(PositionOf(square)); }
  Vec2 ShooterPosition() const;
  Vec2 PreviewPosition() const;
  // The column under a global point, from the board's top down to the shooter.
  std::optional<int> ColumnAt(Vec2 point) const;

  VuzizUdezuzo_TileScript* TileOf(int id) const;
  VuzizUdezuzo_TileScript& AddTile(int id, int number, enum TileType type, Vec2 at);
  // Hands the view of a tile to another id, as a landed shot takes the shooter's view.
  void Adopt(int id, VuzizUdezuzo_TileScript& tile);
  void Forget(int id) { _tiles.erase(id); }
  // Puts every tile where the board has it, with its number.
  void Sync();
  // Stops every tile's hint of a merge with the shooter.
  void CancelIdles();
  void ShowGlass(Square square);
  void ShowCurtain(Square square);

  Node& Tiles() const { return *_tileLayer; }
  Node& Effects() const { return *_effects; }
  // Effects that leave the board are cut at its frame; in the board's own coordinates.
  Node& Masked() const { return *_masked; }

 private:
  void Build() override;
  // The cells' floor and the border pieces around them.
  void BuildCells();
  BoardGrid Grid() const;
  void BuildMask();

  const Board& _board;
  Ref<Node> _tileLayer, _coverLayer, _effects, _masked;
  std::map<int, Ref<VuzizUdezuzo_TileScript>> _tiles;
  std::map<Square, Ref<Image>> _glass;
  std::map<Square, Ref<Image>> _curtains;
};

}  // namespace mm::merge_shooter
