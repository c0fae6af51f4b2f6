/*
 * Draws the rules' grid as one BlockView per cell inside a clipped window, with a separate layer
 * for effects. Align must run before positions on the screen mean anything, as it sets the scale
 * and the resting height. PlayPhase then takes each step of a turn: it shows the cells as they
 * stand afterwards and plays hits and falls on top of that. When the board is taller than the
 * window, AdjustGridYPosition scrolls it up and HiddenRows tells what has gone out at the top.
 */
#include "games/column_drop/views/board_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/draw/image.h"
#include "games/column_drop/views/block_art.h"
#include "games/column_drop/views/block_view.h"
#include "games/common/board_frame.h"
#include "kit/kit.h"

namespace mm::column_drop {
namespace {

// 100 * 1.4 = 140 units; Align scales the whole board from this size.
constexpr float kCellSide = BoardView::kUnit * BoardView::BLOCK_WIDTH;
constexpr float kBlockShare = 0.94f;
// The board fills the width or the free height; this only keeps the few cells of a first level
// from growing past a comfortable size on a tablet.
constexpr float kMostCanvasSide = 1.6f * kCellSide;
// A board up to this tall is shrunk to fit between the bars, as long as its columns stay wide
// enough for a finger; a taller one scrolls.
constexpr int kMostFittedRows = 12;
constexpr float kLeastTarget = 96;
constexpr float kCopySeconds = 0.45f;
constexpr float kFlashSeconds = 0.5f;
// Longer than the 0.075 s fall, so the block below gives way only after the landing.
constexpr float kBounceDelay = 0.2f;

}  // namespace

void BoardView::Build() {
  _window = kit::Group(*this, {.name = "BoardWindow"});
  _window->ClipChildren(24);
  _board = kit::Group(*_window);
  std::set<Cell> floor;
  for (const Cell cell : _grid.Cells()) {
    // Holes get no floor under them, though they do get a view below, so CellView finds every cell
    // of the grid.
    if (!_grid.At(cell).isHole) floor.insert(Grid().NearestCell(LocalPositionOf(cell)));
  }
  _board->Add<BoardFrame>(floor, kCellSide).SetPosition(Grid().PositionOf({0, 0}));
  for (const Cell cell : _grid.Cells()) {
    // Named by column and row, as testers and scripts find the cells.
    auto& view =
        Placed(_board->Add<BlockView>(kCellSide * kBlockShare),
               {.name = fmt::format("{}_{}", cell.x, cell.y), .at = LocalPositionOf(cell)});
    _cells[cell] = view;
  }
  // A child of this node and not of the window, whose clipping would cut off rockets and bursts at
  // its edge.
  _effects = kit::Group(*this, {.name = "BoardEffects"});
  ShowAll(_grid);
}

// Inside this class `Grid` names this method, which is why the rules' type is written
// column_drop::Grid.
BoardGrid BoardView::Grid() const { return {{_grid.grid_size_x, _grid.Rows()}, kCellSide}; }

Vec2 BoardView::LocalPositionOf(Cell cell) const {
  // The rules count rows from the top down and BoardGrid from the bottom up: with 10 rows, row 0
  // becomes 9 and row 9 becomes 0.
  return Grid().PositionOf({cell.x, _grid.Rows() - 1 - cell.y});
}

Vec2 BoardView::GlobalPositionOf(Cell cell) const {
  return _board->ToGlobal(LocalPositionOf(cell));
}

float BoardView::CellSide() const { return kCellSide * _board->GlobalScale().x; }

void BoardView::Align(const Rect& area) {
  // In cells, with the frame's rim around them.
  const Vec2 framed = Grid().Framed().Size() / kCellSide;
  // For an area 1000 wide and a framed board of 8 by 12 cells, the width gives a side of 125. A
  // height of 1200 allows 100, which is wide enough and wins; a height of 1100 allows only 91.7,
  // under kLeastTarget, so the side stays 125 and the board scrolls.
  float side = std::min(area.Size().x / framed.x, kMostCanvasSide);
  const float fittedSide = area.Size().y / framed.y;
  if (_grid.Rows() <= kMostFittedRows && fittedSide >= kLeastTarget) {
    side = std::min(side, fittedSide);
  }
  const Vec2 local = ToLocal(area.Center());
  _window->SetPosition(local);
  _window->SetSize(area.Size() / GlobalScale());
  _board->SetUnitScale(side / kCellSide);

  const float boardHeight = Grid().Size().y * (side / kCellSide);
  _doesNotFit = boardHeight > area.Size().y;
  const float windowHalf = area.Size().y / 2 / GlobalScale().y;
  // 0 centres a board that fits.
  _topY = _doesNotFit ? windowHalf - boardHeight / 2 : 0;
  _board->SetPosition({0, _topY});
}

Rect BoardView::Window() const { return _window->GlobalBounds(); }

void BoardView::ShowAll(const column_drop::Grid& grid) {
  for (const Cell cell : grid.Cells()) {
    ShowCell(cell, grid.At(cell));
  }
}

void BoardView::ShowCell(Cell cell, const Block& block) { CellView(cell).Show(block); }

std::optional<int> BoardView::ColumnAt(Vec2 point) const {
  const Vec2 local = _board->ToLocal(point);
  const Cell cell = Grid().NearestCell(local);
  // Only the column is checked, so a point above or below the board still picks the column it is
  // in line with.
  if (cell.x < 0 || cell.x >= _grid.grid_size_x) return std::nullopt;
  return cell.x;
}

void BoardView::PlayPhase(const Phase& phase) {
  // Cells whose hit comes later keep their old look until then; all others change at once. This
  // must come before the falls, which move views that already show the landed blocks.
  std::set<Cell> later;
  for (const Hit& hit : phase.hits) {
    if (hit.delay > 0) later.insert(hit.cell);
  }
  for (const Cell cell : phase.after.Cells()) {
    if (!later.contains(cell)) ShowCell(cell, phase.after.At(cell));
  }
  for (const Hit& hit : phase.hits) {
    if (hit.delay <= 0) {
      PlayHit(hit);
      continue;
    }
    // The hit and the block are copied into the callback, so `phase` may be gone by the time it
    // runs.
    After(hit.delay, [this, hit, block = phase.after.At(hit.cell)] {
      ShowCell(hit.cell, block);
      PlayHit(hit);
    });
  }
  std::set<int> bounced;
  for (const Fall& fall : phase.falls) {
    // The insert succeeds once per column, so only the first fall listed for a column makes the
    // block under it bounce.
    PlayFall(fall, bounced.insert(fall.to.x).second, phase.after);
  }
}

void BoardView::PlayHit(const Hit& hit) {
  switch (hit.kind) {
    case Hit::Kind::Match:
    case Hit::Kind::Obstacle:
      SpawnCopy(hit.cell, hit);
      break;
    case Hit::Kind::Fire:
      SpawnCopy(hit.cell, hit);
      if (hit.mode == MODE::BOMB) {
        kit::ConfettiBurst(*_effects, GlobalPositionOf(hit.cell));
      } else {
        FlyRockets(hit);
      }
      break;
    // A split link or cracked glass leaves the block in place, so the cell's own view moves and no
    // copy is spawned.
    case Hit::Kind::LinkSplit:
      CellView(hit.cell).Play("vozozIdur_Block_obstacle_divide");
      break;
    case Hit::Kind::GlassCrack:
      kit::Bump(CellView(hit.cell).Body(), 0.12f);
      break;
  }
  if (hit.flash) {
    Image& flash = kit::Glow(*_effects, getStateColor(hit.state), {.width = CellSide() * 3});
    flash.SetGlobalPosition(GlobalPositionOf(hit.cell));
    Animate(flash).FadeTo(0, kFlashSeconds).OnComplete([&flash] { flash.Destroy(); });
  }
}

// The cell is empty at once; a copy of its block bursts where it stood.
void BoardView::SpawnCopy(Cell cell, const Hit& hit) {
  const std::string sprite = SpriteOf(hit.state, hit.mode);
  if (sprite.empty()) return;
  const float side = CellSide();
  Image& copy = kit::Picture(*_effects, sprite, {.width = side * kBlockShare});
  copy.SetGlobalPosition(GlobalPositionOf(cell));
  const bool isObstacle = hit.state == STATE::BLOCKED;
  // Obstacles shrink and turn while other blocks swell. The tweens share one length, and the fade
  // alone destroys the copy, so it is destroyed once.
  Animate(copy).ScaleTo(isObstacle ? 0.2f : 1.35f, kCopySeconds).SetEase(Ease::InBack);
  if (isObstacle) Animate(copy).RotateBy(90, kCopySeconds);
  Animate(copy).FadeTo(0, kCopySeconds).SetEase(Ease::InQuad).OnComplete([&copy] {
    copy.Destroy();
  });
  kit::Burst(*_effects, GlobalPositionOf(cell), getStateColor(hit.state), side * 0.8f);
}

void BoardView::FlyRockets(const Hit& hit) {
  // VERTICAL flies along the column only, ALL_DIR along both lines, and any other mode along the
  // row.
  const bool row = hit.mode != MODE::VERTICAL;
  const bool column = hit.mode == MODE::VERTICAL || hit.mode == MODE::ALL_DIR;
  const Vec2 from = GlobalPositionOf(hit.cell);
  // The longer side of the board is far enough to leave it from any cell: 7 columns by 12 rows
  // gives 12 cells. The time grows with it, so a rocket passes one cell per kLineStep, the step of
  // the clearing rules.
  const float cells = static_cast<float>(std::max(_grid.grid_size_x, _grid.Rows()));
  const float seconds = cells * Clearing::kLineStep;
  const auto launch = [&](Vec2 direction, float rotation) {
    Image& rocket = kit::Picture(*_effects, RocketOf(hit.state), {.width = CellSide() * 0.9f});
    rocket.SetGlobalPosition(from);
    rocket.SetRotation(rotation);
    Animate(rocket)
        .MoveToGlobal(from + direction * cells * CellSide(), seconds)
        .SetEase(Ease::Linear);
    Animate(rocket).FadeTo(0, seconds).SetEase(Ease::InExpo).OnComplete([&rocket] {
      rocket.Destroy();
    });
  };
  if (row) {
    launch({1, 0}, 0);
    launch({-1, 0}, 180);
  }
  if (column) {
    launch({0, 1}, 90);
    launch({0, -1}, 270);
  }
}

void BoardView::PlayFall(const Fall& fall, bool isFirstOfColumn, const column_drop::Grid& after) {
  BlockView& landing = CellView(fall.to);
  // No view changes cells. The view of the landing cell jumps to where the block came from and
  // slides home: a fall from row 3 to row 5 starts two cells up.
  const Vec2 offset = LocalPositionOf(fall.from) - LocalPositionOf(fall.to);
  landing.SetPosition(LocalPositionOf(fall.to) + offset);
  const bool linked = after.At(fall.to).isLinked();
  if (!linked) landing.Play("vozozIdur_Block_drop_start");
  Animate(landing)
      .MoveTo(LocalPositionOf(fall.to), BlockView::kFallSeconds)
      .SetEase(Ease::Linear)
      .OnComplete([&landing, linked] {
        if (!linked) landing.Play("vozozIdur_Block_drop_end");
      });
  const Cell below{fall.to.x, fall.to.y + 1};
  // On the bottom row there is no cell below, and the lookup ends the method before `after` is
  // read there.
  if (!isFirstOfColumn || !_cells.contains(below)) return;
  const Block& block = after.At(below);
  if (block.IsEmpty() || block.isLinked()) return;
  After(kBounceDelay, [this, below] { CellView(below).Play("vozozIdur_Block_bounce"); });
}

float BoardView::BoardY() const { return _board->Position().y; }

void BoardView::SetBoardY(float y, bool animate) {
  // A scroll still running would otherwise go on changing the height that is set here.
  _board->KillTweens();
  if (!animate) {
    _board->SetY(y);
    return;
  }
  Animate(*_board).MoveYTo(y, 0.5f).SetEase(Ease::InOutSine);
}

float BoardView::BottomBorder() const {
  // Positions are cell centres, so half a side leads down to the foot of the last row.
  return _board->ToGlobal(LocalPositionOf({0, _grid.Rows() - 1})).y - CellSide() / 2;
}

Task<> BoardView::AdjustGridYPosition(int rows) {
  if (!_doesNotFit || rows <= 0) co_return;
  const std::optional<Cell> highest = _grid.GetHighestNonEmptyBlock();
  if (!highest) co_return;
  const float unit = CellSide() / BLOCK_WIDTH;
  const float gap = GlobalPositionOf({0, 0}).y - GlobalPositionOf(*highest).y;
  // A cell is 1.4 units high, so one empty row at the top (1.4) is not enough to scroll, while two
  // (2.8) are. A board whose foot has already reached the window's lower edge stays put.
  if (gap <= 2 * unit || BottomBorder() >= Window().min.y) co_return;

  _boardMoving = true;
  // The position is in the window's units, so this takes the board's own scale, unlike `unit`,
  // which is global. At scale 0.5 two steps are 2 * 1.2 * 50 = 120.
  const float localUnit = kUnit * _board->Scale().y;
  const float to =
      _board->Position().y + static_cast<float>(rows) * blockRelativeHeight * localUnit;
  // Each step checks whether the board's foot already stands clear above the booster bar.
  while (_board->Position().y < to && Window().min.y > BottomBorder() - kScrollStopMargin * unit) {
    co_await WaitFrames();
    // The step follows the frame time, and the min keeps a long frame from passing the target.
    _board->SetY(std::min(to, _board->Position().y + kScrollSpeed * localUnit * Time().delta));
  }
  _boardMoving = false;
}

std::vector<int> BoardView::HiddenRows() const {
  std::vector<int> hidden(_grid.grid_size_x, 0);
  const float unit = CellSide() / BLOCK_WIDTH;
  // Half a cell is 0.7 units, so with its centre 0.6 above the edge a cell shows no more than a
  // thin strip and counts as hidden.
  const float topLine = Window().max.y + kScrollStopMargin * unit;
  for (const Cell cell : _grid.Cells()) {
    if (_grid.At(cell).isHole) continue;
    // A hidden cell in row 2 writes 3: the value counts rows from the top of the grid, holes
    // included.
    if (GlobalPositionOf(cell).y >= topLine) hidden[cell.x] = cell.y + 1;
  }
  return hidden;
}

}  // namespace mm::column_drop
