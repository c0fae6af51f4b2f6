#include "games/flood/views/tile_borders_view.h"

#include <algorithm>

#include "engine/draw/image.h"
#include "games/flood/board/sorting_order.h"
#include "kit/kit.h"

namespace mm::flood {
namespace {

// The rim's thickness, as a fraction of the tile.
constexpr float kRim = 0.1f;

struct Look {
  const char* sprite;
  // Where the piece's centre lies, in tiles from the tile's centre, and how it is turned.
  Vec2 at;
  float rotation;
  // Its size in tiles before turning.
  Vec2 size;
};

constexpr float kOut = 0.5f + kRim / 2;
constexpr Vec2 kEdge{1, kRim};
constexpr Vec2 kJoin{kRim, kRim};
constexpr Vec2 kCorner{kRim, kRim};

// The pictures are drawn for the upper side or the upper left corner, and turned for the others.
constexpr std::array<Look, 16> kLooks{{
    {"flood/borders/inner_edge", {0, kOut}, 0, kEdge},
    {"flood/borders/inner_edge", {0, -kOut}, 180, kEdge},
    {"flood/borders/inner_edge", {-kOut, 0}, 90, kEdge},
    {"flood/borders/inner_edge", {kOut, 0}, 270, kEdge},
    {"flood/borders/outer_edge", {-0.5f, kOut}, 0, kJoin},
    {"flood/borders/outer_edge", {-0.5f, -kOut}, 180, kJoin},
    {"flood/borders/outer_edge", {-kOut, 0.5f}, 90, kJoin},
    {"flood/borders/outer_edge", {kOut, 0.5f}, 270, kJoin},
    {"flood/borders/inner_corner", {-kOut, kOut}, 0, kCorner},
    {"flood/borders/inner_corner", {kOut, kOut}, 270, kCorner},
    {"flood/borders/inner_corner", {-kOut, -kOut}, 90, kCorner},
    {"flood/borders/inner_corner", {kOut, -kOut}, 180, kCorner},
    {"flood/borders/outer_corner", {-0.5f + kRim / 2, 0.5f + kRim / 2}, 0, kCorner},
    {"flood/borders/outer_corner", {0.5f - kRim / 2, 0.5f + kRim / 2}, 270, kCorner},
    {"flood/borders/outer_corner", {-0.5f + kRim / 2, -0.5f - kRim / 2}, 90, kCorner},
    {"flood/borders/outer_corner", {0.5f - kRim / 2, -0.5f - kRim / 2}, 180, kCorner},
}};

}  // namespace

// Most tiles show few pieces or none, so a piece is made when it first shows.
Image& TileBordersView::Piece(int piece) {
  if (_pieces[piece]) return *_pieces[piece];
  const Look& look = kLooks[piece];
  Image& image = kit::Picture(*this, look.sprite,
                              {.at = look.at * _tileSize,
                               .width = look.size.x * _tileSize.x,
                               .height = look.size.y * _tileSize.y,
                               .rotation = look.rotation});
  image.SetFit(ImageFit::Stretch);
  _pieces[piece] = image;
  SortPiece(piece);
  return image;
}

void TileBordersView::SortPiece(int piece) {
  const int band = piece < kFirstCorner ? SortingOrder::TileEdgeSortingOrderMin
                                        : SortingOrder::TileEdgeSortingOrderMin + 1;
  SortingOrder::Apply(*_pieces[piece], _layer, _order + band);
}

void TileBordersView::Show(const BorderPieces& pieces) {
  const std::array<bool, kPieces> shown{
      pieces.innerUpperEdge,        pieces.innerLowerEdge,        pieces.innerLeftEdge,
      pieces.innerRightEdge,        pieces.outerUpperEdge,        pieces.outerLowerEdge,
      pieces.outerLeftEdge,         pieces.outerRightEdge,        pieces.innerUpperLeftCorner,
      pieces.innerUpperRightCorner, pieces.innerLowerLeftCorner,  pieces.innerLowerRightCorner,
      pieces.outerUpperLeftCorner,  pieces.outerUpperRightCorner, pieces.outerLowerLeftCorner,
      pieces.outerLowerRightCorner,
  };
  for (int piece = 0; piece < kPieces; ++piece) {
    if (shown[piece]) {
      Piece(piece).SetActive(true);
    } else if (_pieces[piece]) {
      _pieces[piece]->SetActive(false);
    }
  }
  // Most tiles show no piece, and a board of them costs every frame's drawing a node each.
  SetActive(std::ranges::find(shown, true) != shown.end());
}

void TileBordersView::SetSorting(SortingLayer layer, int order) {
  _layer = layer;
  _order = order;
  for (int piece = 0; piece < kPieces; ++piece) {
    if (_pieces[piece]) SortPiece(piece);
  }
}

}  // namespace mm::flood
