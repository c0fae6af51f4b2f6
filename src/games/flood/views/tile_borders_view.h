#pragma once

#include <array>

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "games/flood/board/tile_borders.h"

namespace mm {
class Image;
}

namespace mm::flood {

// The sixteen pieces of the board's outline that a tile may draw: a rim along each side where
// the board ends, a rounded corner where two such sides meet, and the short joins and inward
// fillets where the board turns in beside the tile.
class TileBordersView : public Node {
 public:
  explicit TileBordersView(Vec2 tileSize) : _tileSize(tileSize) {}

  void Show(const BorderPieces& pieces);
  // Edges draw at order + 41 and corners at order + 42.
  void SetSorting(SortingLayer layer, int order);

 private:
  enum Piece {
    InnerUpperEdge,
    InnerLowerEdge,
    InnerLeftEdge,
    InnerRightEdge,
    OuterUpperEdge,
    OuterLowerEdge,
    OuterLeftEdge,
    OuterRightEdge,
    InnerUpperLeftCorner,
    InnerUpperRightCorner,
    InnerLowerLeftCorner,
    InnerLowerRightCorner,
    OuterUpperLeftCorner,
    OuterUpperRightCorner,
    OuterLowerLeftCorner,
    OuterLowerRightCorner,
    kPieces,
  };
  static constexpr int kFirstCorner = InnerUpperLeftCorner;

  Image& Piece(int piece);
  void SortPiece(int piece);

  const Vec2 _tileSize;
  std::array<Ref<Image>, kPieces> _pieces;
  SortingLayer _layer = SortingLayer::Default;
  int _order = 0;
};

}  // namespace mm::flood
