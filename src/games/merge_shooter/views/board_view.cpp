/*
 * Draws the board from the rules' state and keeps one view per tile id in step with it. Build lays
 * the cells, the launcher and the layers, then fills them from the board, which is only read here.
 * Between syncs, AddTile and Adopt enter views in the id map, and animations may move them freely.
 * Sync then makes the board's state win: it places, redraws, creates or destroys views until the
 * map matches the board.
 */
#include "games/merge_shooter/views/board_view.h"

#include "games/common/board_fit.h"
#include "games/merge_shooter/views/tile_art.h"
#include "games/merge_shooter/views/tile_view.h"
#include "kit/kit.h"

namespace mm::merge_shooter {
namespace {

constexpr float kMaxScale = 1.4f;
// The shooter sits this many cells below the centre of the lowest row, the preview beside it.
constexpr float kShooterDrop = 1.25f;
constexpr float kPreviewOffset = 1.5f;
// Room below the shooter for its pad, in cells.
constexpr float kShooterRoom = 0.75f;

}  // namespace

BoardGrid BoardView::Grid() const { return {{_board.Columns(), _board.Rows()}, kCellSize}; }

// Board rows count down from the top while grid rows count up from the bottom, so the row is
// mirrored. With 7 rows, board row 0 becomes grid row 6 and board row 6 becomes grid row 0.
Vec2 BoardView::PositionOf(Square square) const {
  return Grid().PositionOf({square.column, _board.Rows() - 1 - square.row});
}

Vec2 BoardView::ShooterPosition() const {
  return {0, Grid().PositionOf({0, 0}).y - kShooterDrop * kCellSize};
}

Vec2 BoardView::PreviewPosition() const {
  return ShooterPosition() + Vec2(kPreviewOffset * kCellSize, 0);
}

void BoardView::Build() {
  BuildCells();
  kit::Picture(*this, "merge_shooter/launcher",
               {.at = ShooterPosition() - Vec2(0, 0.42f * kCellSize), .width = 1.7f * kCellSize});
  // The layers must exist before the loop below adds to them. Covers come after tiles, so that
  // glass and curtains lie over the numbers, and effects come after both.
  _tileLayer = kit::Group(*this);
  _coverLayer = kit::Group(*this);
  _effects = kit::Group(*this);
  BuildMask();
  for (int column = 0; column < _board.Columns(); ++column) {
    for (int row = 0; row < _board.Rows(); ++row) {
      const Square square{column, row};
      if (!_board.HasCell(square)) continue;
      if (_board.At(square).glass > 0) ShowGlass(square);
      if (_board.At(square).curtain) ShowCurtain(square);
      if (const Tile* tile = _board.TileAt(square)) {
        AddTile(tile->id, tile->number, tile->type, PositionOf(square));
        kit::PopIn(*TileOf(tile->id), 0.03f * static_cast<float>(column + row));
      }
    }
  }
}

void BoardView::BuildMask() {
  const Rect framed = Grid().Framed();
  Node& mask = kit::Group(*this);
  mask.SetPosition(framed.Center());
  mask.SetSize(framed.Size());
  mask.ClipChildren();
  _masked = kit::Group(mask);
  // Shifting the group back by the frame's centre cancels the mask's own position, so children of
  // the group use the board's coordinates.
  _masked->SetPosition(-framed.Center());
}

void BoardView::Align(const Rect& area) {
  Rect content = Grid().Framed();
  content.min.y = ShooterPosition().y - kShooterRoom * kCellSize;
  FitBoard(*this, content, area, kMaxScale);
}

std::optional<int> BoardView::ColumnAt(Vec2 point) const {
  const Vec2 local = ToLocal(point);
  const Rect framed = Grid().Framed();
  // Taps count down to one cell below the shooter's centre, so a tap on the shooter itself still
  // picks a column.
  if (local.y > framed.max.y || local.y < ShooterPosition().y - kCellSize) return std::nullopt;
  const Cell cell = Grid().NearestCell(local);
  if (cell.x < 0 || cell.x >= _board.Columns()) return std::nullopt;
  // A point more than half a cell, 84 units, from the column's centre line lies beside the board
  // and picks nothing.
  if (std::abs(local.x - PositionOf({cell.x, 0}).x) > kCellSize / 2) return std::nullopt;
  return cell.x;
}

VuzizUdezuzo_TileScript* BoardView::TileOf(int id) const {
  const auto tile = _tiles.find(id);
  return tile == _tiles.end() || !tile->second ? nullptr : tile->second.Get();
}

VuzizUdezuzo_TileScript& BoardView::AddTile(int id, int number, enum TileType type, Vec2 at) {
  auto& tile = _tileLayer->Add<VuzizUdezuzo_TileScript>();
  tile.SetName(fmt::format("Tile{}", id));
  tile.SetPosition(at);
  tile.setCurrentNum(number, type);
  _tiles[id] = tile;
  return tile;
}

// Only the entry of the new id is written. A view listed under an earlier id needs Forget for that
// id, or the next Sync destroys it along with the id that the board no longer has.
void BoardView::Adopt(int id, VuzizUdezuzo_TileScript& tile) {
  tile.SetParent(*_tileLayer);
  tile.SetName(fmt::format("Tile{}", id));
  _tiles[id] = tile;
}

void BoardView::Sync() {
  std::map<int, Ref<VuzizUdezuzo_TileScript>> kept;
  for (const Square square : _board.TilePlaces()) {
    const Tile& tile = *_board.TileAt(square);
    VuzizUdezuzo_TileScript* view = TileOf(tile.id);
    if (!view) view = &AddTile(tile.id, tile.number, tile.type, PositionOf(square));
    // A move still running would carry the tile away again after it is placed.
    view->KillTweens();
    view->SetPosition(PositionOf(square));
    if (view->getCurrentNum() != tile.number || view->TileType() != tile.type) {
      view->setCurrentNum(tile.number, tile.type);
    }
    // This follows setCurrentNum, which would put the open camera's picture back.
    if (tile.IsCamera() && !tile.cameraActive) view->ShutCamera();
    kept[tile.id] = *view;
  }
  // Views whose id is gone from the board are destroyed before the map that lists them is
  // replaced.
  for (auto& [id, view] : _tiles) {
    if (view && !kept.contains(id)) view->Destroy();
  }
  _tiles = std::move(kept);
  for (auto& [square, glass] : _glass) {
    const int lives = _board.At(square).glass;
    // At zero lives the picture is only hidden, so no sprite is asked for a glass without lives.
    if (lives > 0) glass->SetSprite(GlassPictureOf(lives));
    glass->SetActive(lives > 0);
  }
  for (auto& [square, curtain] : _curtains) {
    curtain->SetActive(_board.At(square).curtain);
  }
}

void BoardView::CancelIdles() {
  for (const auto& [id, tile] : _tiles) {
    if (tile) tile->cancelIdle();
  }
}

void BoardView::ShowGlass(Square square) {
  _glass[square] =
      kit::Picture(*_coverLayer, GlassPictureOf(_board.At(square).glass),
                   {.at = PositionOf(square), .width = kTileSize, .height = kTileSize});
}

void BoardView::ShowCurtain(Square square) {
  _curtains[square] =
      kit::Picture(*_coverLayer, "merge_shooter/curtain",
                   {.at = PositionOf(square), .width = kCellSize, .height = kCellSize});
}

}  // namespace mm::merge_shooter
