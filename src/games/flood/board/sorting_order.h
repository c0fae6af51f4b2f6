#pragma once

#include "engine/scene/node.h"
#include "hosting/game_order.h"

// The drawing bands of the flood-colour board. Every view draws in the Default layer from 0 or,
// lifted in front of a dimming layer, in the Front layer from 260, plus a value in its band; views
// of a cell take their row off, so that a lower row draws over the one above it.
namespace mm::flood::SortingOrder {

inline constexpr SortingLayer DefaultSortingLayerName = SortingLayer::Default;
inline constexpr int DefaultSortingOrder = 0;
inline constexpr SortingLayer FrontSortingLayerName = SortingLayer::Front;
inline constexpr int FrontSortingOrder = 260;

inline constexpr int TileBaseSortingOrderMin = 1;
inline constexpr int TileBaseSortingOrderMax = 19;
inline constexpr int AfterTileBaseSortingOrder = 20;
inline constexpr int TileIconSortingOrderMin = 21;
inline constexpr int TileIconSortingOrderMax = 39;
inline constexpr int AfterTileIconSortingOrder = 40;
inline constexpr int TileEdgeSortingOrderMin = 41;
inline constexpr int TileEdgeSortingOrderMax = 59;
inline constexpr int AfterTileEdgeSortingOrder = 60;
inline constexpr int PlayerShapeSortingOrderMin = 61;
inline constexpr int PlayerShapeSortingOrderMax = 79;
inline constexpr int AfterPlayerShapeSortingOrder = 80;
inline constexpr int ModifierCommonSortingOrderMin = 81;
inline constexpr int ModifierCommonSortingOrderMax = 99;
inline constexpr int AfterModifierCommonSortingOrder = 100;
inline constexpr int ModifierUniqueSortingOrderMin = 101;
inline constexpr int ModifierUniqueSortingOrderMax = 119;
inline constexpr int AfterModifierUniqueSortingOrder = 120;
inline constexpr int EffectorCommonSortingOrderMin = 121;
inline constexpr int EffectorCommonSortingOrderMax = 139;
inline constexpr int AfterEffectorCommonSortingOrder = 140;
inline constexpr int EffectorUniqueSortingOrderMin = 141;
inline constexpr int EffectorUniqueSortingOrderMax = 159;
inline constexpr int AfterEffectorUniqueSortingOrder = 160;

// The order of something drawn for the cell of row `y` at the top of a band.
constexpr int ForRow(int base, int bandTop, int y) { return base - y + bandTop; }

// Draws the node at that order of the layer: the Default layer among the level's pieces, the
// Front layer above the dark of the booster and tutorial overlays, both under the top bar's
// popups and the level's end.
inline void Apply(Node& node, SortingLayer layer, int order) {
  node.SetSortOrder(layer == FrontSortingLayerName ? game_order::Front(order)
                                                   : game_order::Board(order));
}

}  // namespace mm::flood::SortingOrder
