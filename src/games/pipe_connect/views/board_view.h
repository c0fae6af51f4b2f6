#pragma once

#include <map>
#include <optional>

#include "engine/scene/node.h"
#include "games/common/board_grid.h"
#include "games/pipe_connect/rules/pipes.h"

namespace mm::pipe_connect {

class PipeConnect_PipeTileScript;

// The board on the screen. Its origin is the middle of the grid.
class BoardView : public Node {
 public:
  explicit BoardView(const Board& board) : _board(board) {}

  // Fits and centres the board in a global area.
  void Align(const Rect& area);
  // Brings every tile up to date.
  void Show(const Pipes& pipes);
  // Marks the pipe that help has laid, until the next Show.
  void ShowHelped(const Cells& pipe);

  PipeConnect_PipeTileScript& TileAt(Cell cell) const { return *_tiles.at(cell); }
  Vec2 PositionOf(Cell cell) const;
  Vec2 GlobalPositionOf(Cell cell) const { return ToGlobal(PositionOf(cell)); }
  // The tile under a global point.
  std::optional<Cell> CellAt(Vec2 point) const;

 private:
  void Build() override;
  void ShowPipe(const Cells& pipe, int color);
  BoardGrid Grid() const;

  const Board& _board;
  std::map<Cell, Ref<PipeConnect_PipeTileScript>> _tiles;
};

}  // namespace mm::pipe_connect
