/*
 * Builds a tile for each cell of the board and redraws them from the state of the pipes. Show
 * keeps no record of what changed: it first clears and tints tiles, then lays the pictures of
 * pipes longer than one cell. Touches come back the other way, from a point to a cell. Build must
 * have run before tiles are looked up.
 */
#include "games/pipe_connect/views/board_view.h"

#include "games/common/board_fit.h"
#include "games/common/board_frame.h"
#include "games/pipe_connect/views/pipe_tile.h"
#include "kit/basics.h"

namespace mm::pipe_connect {
namespace {

// The board fills the width and the free height at every shape; this only keeps the few cells of
// a first level from growing past a comfortable size on a tablet.
constexpr float kMaxScale = 1.75f;
constexpr float kEntryDelayPerCell = 0.03f;

}  // namespace

void BoardView::Build() {
  Add<BoardFrame>(_board.Tiles(), kCellSize).SetPosition(PositionOf({0, 0}));
  Node& tileParent = kit::Group(*this);
  // Glows get a layer of their own, shared by the tiles, rather than hanging under the tile that
  // starts them.
  Node& glowLayer = kit::Group(*this);
  for (const Cell cell : _board.Tiles()) {
    auto& tile =
        Placed(tileParent.Add<PipeConnect_PipeTileScript>(glowLayer), {.at = PositionOf(cell)});
    if (const std::optional<int> pair = _board.HoleAt(cell)) {
      tile.setHoleTile(_board.ColorOf(*pair));
      // Holes pop in along diagonals: the one at (2, 3) waits 0.15 seconds, as does one at (1, 4).
      tile.Enter(kEntryDelayPerCell * static_cast<float>(cell.x + cell.y));
    }
    _tiles[cell] = tile;
  }
}

void BoardView::Align(const Rect& area) { FitBoard(*this, Grid().Framed(), area, kMaxScale); }

void BoardView::Show(const Pipes& pipes) {
  using enum PipeConnect_PipeTileScript::TileColor;
  for (const auto& [cell, tile] : _tiles) {
    // Asks for pipes, not holes, so the far hole of an unfinished pair counts as alone and is
    // cleared.
    const std::optional<int> pair = pipes.checkIfContains(cell);
    const bool isAlone = !pair || pipes.PipeOf(*pair).size() == 1;
    if (isAlone) tile->ClearPipe();
    // Stored for ShowHelped, which later fills the cell with it.
    if (pair) tile->setSelectColor(TintOf(_board.ColorOf(*pair)));
    // A hole on its own is tinted only while the finger holds it.
    tile->colorPipeTile(pair && (!isAlone || pipes.Current() == pair) ? Drag : Default);
  }
  for (int pair = 0; pair < _board.getHolesLength(); ++pair) {
    if (pipes.PipeOf(pair).size() > 1) ShowPipe(pipes.PipeOf(pair), _board.ColorOf(pair));
  }
}

void BoardView::ShowPipe(const Cells& pipe, int color) {
  for (size_t k = 0; k < pipe.size(); ++k) {
    const Cell ahead = k + 1 < pipe.size() ? pipe[k + 1] - pipe[k] : Cell{};
    // Both steps point the way the pipe was drawn. In (0,0), (1,0), (1,1), the middle cell has
    // behind (1,0) and ahead (0,1). The ends have an empty step on their open side.
    const Cell behind = k > 0 ? pipe[k] - pipe[k - 1] : Cell{};
    TileAt(pipe[k]).rotateSprite(ahead, behind, color);
  }
}

void BoardView::ShowHelped(const Cells& pipe) {
  for (const Cell cell : pipe) {
    TileAt(cell).colorPipeTile(PipeConnect_PipeTileScript::TileColor::Selected);
  }
}

BoardGrid BoardView::Grid() const { return {_board.Size(), kCellSize}; }

Vec2 BoardView::PositionOf(Cell cell) const { return Grid().PositionOf(cell); }

std::optional<Cell> BoardView::CellAt(Vec2 point) const {
  const Cell cell = Grid().NearestCell(ToLocal(point));
  // The nearest cell may be a gap in the board or lie outside it.
  return _board.HasTile(cell) ? std::optional(cell) : std::nullopt;
}

}  // namespace mm::pipe_connect
