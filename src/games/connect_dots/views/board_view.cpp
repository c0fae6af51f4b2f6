/*
 * Builds the board's layers and converts between cells, places on the node and touch points, all
 * through one grid. The layers are added from back to front: light, frame, band, dots, overlays,
 * effects. Tiles are read once during the build, which also fills the map that later finds a
 * tile's view. Alignment then fits the finished node into an area of the screen.
 */
#include "games/connect_dots/views/board_view.h"

#include <fmt/format.h>

#include <array>
#include <set>

#include "core/logging/wexa_logger.h"
#include "engine/scene/display.h"
#include "games/common/board_fit.h"
#include "games/common/board_frame.h"
#include "games/common/board_piece.h"
#include "games/connect_dots/views/board_effects.h"
#include "games/connect_dots/views/chain_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/tile_art.h"
#include "kit/basics.h"
#include "kit/effects.h"
#include "kit/motions.h"

namespace mm::connect_dots {
namespace {

constexpr float kBaseScale = 0.85f;
constexpr int kWideBoardColumns = 8;
// The side of a dot's touch box, in cells. The gaps keep a sloppy turn from catching a third dot.
constexpr float kTouchBox = 0.88f;
constexpr float kEntryDelayPerCell = 0.03f;

struct Aspect {
  float below;
  float adjustment;
};

constexpr std::array<Aspect, 9> kAspects{{
    {1.5f, -0.02f},     // 4:3
    {1.67f, -0.06f},    // 3:2
    {1.7f, -0.09f},     // 16:10
    {1.8f, -0.1f},      // 16:9
    {1.9f, -0.1f},      // 18:9
    {2.11112f, -0.1f},  // 19:9
    {2.2f, -0.1f},      // 20:9
    {2.3f, -0.1f},      // 21:9
    {2.5f, -0.1f},      // 22:9
}};

}  // namespace

// The first row whose limit lies above the ratio wins, so the rows must stay in rising order. A
// ratio of 1.78 passes 1.5, 1.67 and 1.7 and stops at 1.8, which gives -0.1. A ratio equal to a
// limit falls to the next row, and 2.5 or more gives 0.
float HandleAspectRatio(float ratio) {
  for (const Aspect& aspect : kAspects) {
    if (ratio < aspect.below) return aspect.adjustment;
  }
  return 0;
}

void BoardView::Build() {
  const Vec2 lightSize = Grid().Size() * 2.2f;
  Image& light =
      kit::Glow(*this, kWhite, {.width = lightSize.x, .height = lightSize.y, .alpha = 0});
  light.SetFit(ImageFit::Stretch);
  _squareLight = light;

  BuildFrame();
  _band = Add<ChainView>();
  BuildDots();
  _overlays = kit::Group(*this);
  _effects = Add<BoardEffects>();
}

// The cells are gathered before any is tested, because a cell's place inside or on the border
// depends on neighbours that may come later. Cells without a tile are left out, so a hole turns
// the cells around it into border cells.
void BoardView::BuildFrame() {
  std::set<Cell> cells;
  for (const Cell cell : _board.AllCells()) {
    if (_board.TileAt(cell)) cells.insert(cell);
  }
  for (const Cell cell : cells) {
    if (IsInterior(cell, cells)) _interior.push_back(cell);
  }
  WexaLogger::Log(
      *this, fmt::format("SetBoardPieceDirections called. Total board pieces: {}", cells.size()));
  Add<BoardFrame>(cells, DISTANCE_BW_DOTS).SetPosition(PositionOf({0, 0}));
}

void BoardView::BuildDots() {
  Node& dots_container = kit::Group(*this, {.name = "Dots"});
  for (Dot& dot : _board.Tiles()) {
    const Cell cell = dot.location_on_map;
    auto& view = Placed(dots_container.Add<DotView>(dot), {.at = PositionOf(cell)});
    // The key is the tile's address, so a tile must stay where it is in memory for its view to be
    // found.
    _dotViews[&dot] = view;
    // The wait grows with column plus row, which makes a diagonal wave: cell (3, 4) waits 7 * 0.03
    // = 0.21 s.
    kit::PopIn(view.Body(), kEntryDelayPerCell * static_cast<float>(cell.x + cell.y));
  }
}

void BoardView::Align(const Rect& area) {
  const Vec2 screen = Display().CanvasSize();
  const bool wide = _board.Columns() == kWideBoardColumns;
  const float scale = kBaseScale + (wide ? HandleAspectRatio(screen.y / screen.x) : 0);
  // A jolt still running would go on moving the node, so it is brought to its end before the fit
  // places the board.
  CompleteTweens();
  FitBoard(*this, Grid().Framed(), area, scale);
}

BoardGrid BoardView::Grid() const { return {{_board.Columns(), _board.Rows()}, DISTANCE_BW_DOTS}; }

Vec2 BoardView::PositionOf(Cell cell) const { return Grid().PositionOf(cell); }

// The test is made in cells around the nearest centre: with a side of 0.88, a point 0.44 away on
// an axis is the limit, and one at 0.46 gives nothing. Whether the cell holds a tile is not
// checked here.
std::optional<Cell> BoardView::CellAt(Vec2 globalPoint) const {
  const Vec2 local = ToLocal(globalPoint);
  const Cell nearest = Grid().NearestCell(local);
  if (!Rect::Around(ToVec(nearest), Vec2(kTouchBox)).Contains(Grid().InCells(local))) {
    return std::nullopt;
  }
  return nearest;
}

// Without a colour the light keeps its last one while it fades out. The old fade is stopped first,
// or it would pull against the new one.
void BoardView::ShowSquareLight(std::optional<Color> color) {
  if (color) _squareLight->SetColor(*color);
  _squareLight->KillTweens();
  Animate(*_squareLight).FadeTo(color ? 1.f : 0.f, color ? 0.15f : 0.4f);
}

// A jolt during another tween is dropped, since a shake begun from a displaced spot could leave
// the board off its place.
void BoardView::Jolt() {
  if (!IsTweening()) Animate(*this).Shake({9, 9}, 0.3f);
}

}  // namespace mm::connect_dots
