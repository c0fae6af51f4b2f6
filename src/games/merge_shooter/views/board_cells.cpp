#include <array>

#include "games/merge_shooter/rules/border_pieces.h"
#include "games/merge_shooter/views/board_view.h"
#include "games/merge_shooter/views/tile_art.h"
#include "kit/kit.h"

namespace mm::merge_shooter {
namespace {

// The border's width beyond the cell, and the wall's line from the cell's edge.
constexpr float kBorder = 24;
constexpr float kWallLine = 16;
constexpr float kHalf = kCellSize / 2;
constexpr float kOut = kHalf + kBorder / 2;
// Neighbouring pictures overlap a little, so that no seam shows between them at any scale.
constexpr float kOverlap = 2;

struct PieceLook {
  const char* sprite;
  Vec2 size;
  Vec2 at;
  float rotation;
};

constexpr Vec2 kSide{kCellSize + kOverlap, kBorder};
constexpr Vec2 kSquare{kBorder + kOverlap, kBorder};
constexpr Vec2 kCorner{kBorder, kBorder};
constexpr Vec2 kInverse{2 * kBorder, 2 * kBorder};
constexpr Vec2 kEnd{kBorder / 2, kBorder};
constexpr const char* kBand = "merge_shooter/border_band";
constexpr const char* kBend = "merge_shooter/border_corner";
constexpr const char* kInverseBend = "merge_shooter/border_inverse";
constexpr const char* kWallEnd = "merge_shooter/border_end";

// By `BorderPieceAt`'s order. The band and the bends are drawn for the top left, and turned.
constexpr std::array<PieceLook, kBorderPieceCount> kPieces{{
    {kBand, kSide, {0, kOut}, 0},
    {kBand, kSquare, {-kOut, kOut}, 0},
    {kBand, kSquare, {kOut, kOut}, 0},
    {kBand, kSide, {0, -kOut}, 180},
    {kBand, kSquare, {-kOut, -kOut}, 180},
    {kBand, kSquare, {kOut, -kOut}, 180},
    {kBand, kSide, {kOut, 0}, 270},
    {kBand, kSquare, {kOut, kOut}, 270},
    {kBand, kSquare, {kOut, -kOut}, 270},
    {kBand, kSide, {-kOut, 0}, 90},
    {kBand, kSquare, {-kOut, kOut}, 90},
    {kBand, kSquare, {-kOut, -kOut}, 90},
    {kBend, kCorner, {-kOut, kOut}, 0},
    {kBend, kCorner, {kOut, kOut}, 270},
    {kBend, kCorner, {-kOut, -kOut}, 90},
    {kBend, kCorner, {kOut, -kOut}, 180},
    {kInverseBend, kInverse, {kHalf, kHalf}, 90},
    {kInverseBend, kInverse, {-kHalf, kHalf}, 0},
    {kInverseBend, kInverse, {kHalf, -kHalf}, 0},
    {kInverseBend, kInverse, {-kHalf, -kHalf}, 90},
    {kWallEnd, kEnd, {-kHalf - kWallLine, -kOut}, 0},
    {kWallEnd, kEnd, {kHalf + kWallLine, -kOut}, 0},
    {kWallEnd, kEnd, {-kHalf + kWallLine, -kOut}, 0},
    {kWallEnd, kEnd, {kHalf - kWallLine, -kOut}, 0},
}};

// The bends that join walls go over the straight pieces.
bool IsBend(BorderPiece piece) {
  const auto* outline = std::get_if<OutlinePiece>(&piece);
  return outline && *outline >= OutlinePiece::border_top_right_inv;
}

}  // namespace

void BoardView::BuildCells() {
  const std::map<Square, CellBorder> borders = setBorderSprites(_board);
  Node& outline = kit::Group(*this, {.name = "Border"});
  for (const bool bends : {false, true}) {
    for (const auto& [square, border] : borders) {
      for (int index = 0; index < kBorderPieceCount; ++index) {
        const BorderPiece piece = BorderPieceAt(index);
        if (IsBend(piece) != bends || !border.IsVisible(piece)) continue;
        const PieceLook& look = kPieces[index];
        kit::Picture(outline, look.sprite,
                     {.at = PositionOf(square) + look.at,
                      .width = look.size.x,
                      .height = look.size.y,
                      .rotation = look.rotation})
            .SetFit(ImageFit::Stretch);
      }
    }
  }
  // The cells go over the border, so that each piece shows only where no cell stands.
  Node& cells = kit::Group(*this, {.name = "Cells"});
  for (const auto& [square, border] : borders) {
    kit::Picture(
        cells, "merge_shooter/cell",
        {.at = PositionOf(square), .width = kCellSize + kOverlap, .height = kCellSize + kOverlap})
        .SetFit(ImageFit::Stretch);
  }
}

}  // namespace mm::merge_shooter
