#include "games/flood/views/tile_view.h"

#include "engine/draw/image.h"
#include "engine/draw/image_stamps.h"
#include "games/flood/board/sorting_order.h"
#include "games/flood/views/tile_art.h"
#include "games/flood/views/tile_borders_view.h"
#include "kit/kit.h"

namespace mm::flood {
namespace {

// Of the tile's side.
constexpr float kIconSize = 0.84f;
constexpr float kBaseSize = 1.0f;
// The icon's tint while a press holds it, and at rest.
constexpr Color kClickedTint{0.5f, 0.5f, 0.5f, 1};
constexpr Color kRestingTint{1, 1, 1, 1};

}  // namespace

ImageStamps& TileView::AddSharedBases(Node& parent, Vec2 tileSize, Vec2 scale, int rows) {
  auto& bases = parent.Add<ImageStamps>(tile_art::kTileBase);
  bases.SetName("TileBases");
  bases.SetSize(tileSize * kBaseSize * scale);
  bases.SetFit(ImageFit::Stretch);
  // The top row's floor, the first of them drawn: only floors lie between it and the last.
  const int topRow = rows - 1;
  SortingOrder::Apply(bases, SortingOrder::DefaultSortingLayerName,
                      SortingOrder::ForRow(SortingOrder::DefaultSortingOrder,
                                           SortingOrder::TileBaseSortingOrderMax, topRow));
  return bases;
}

void TileView::Build() {
  SetSize(_tileSize);
  // The whole cell takes the press, as the board's cells touch with no gap.
  SetTouchable(true);
  _icon = kit::Picture(
      *this, "",
      {.name = "Icon", .width = _tileSize.x * kIconSize, .height = _tileSize.y * kIconSize});
  _borders = Add<TileBordersView>(_tileSize);
}

void TileView::UpdateTileControllerAndView(float spriteChangeDelay) {
  _colorIndex = _library.GetIndexByName(_model.Name);
  _iconDelay.Stop();
  if (spriteChangeDelay <= 0) {
    ShowIcon(false);
    return;
  }
  _iconDelay = After(spriteChangeDelay, [this] { ShowIcon(true); });
}

void TileView::ShowColor(int colorIndex) {
  const bool changed = colorIndex != _colorIndex;
  _colorIndex = colorIndex;
  if (changed && !IsMarked()) ShowIcon(true);
}

void TileView::ShowMarked(bool marked) {
  if (marked) {
    UpdateTileControllerAndView(TileDisappearDelay);
  } else {
    _iconDelay.Stop();
    ShowIcon(true);
  }
}

void TileView::Enter(float delay) {
  if (!_icon->IsActiveSelf()) return;
  _iconMotion.Kill();
  _iconMotion = kit::PopIn(*_icon, delay);
}

void TileView::Refresh() {
  _iconDelay.Stop();
  _colorIndex = _library.GetIndexByName(_model.Name);
  ShowIcon(true);
}

void TileView::ShowIcon(bool animate) {
  const TileBundleData* entry = _library.GetByIndex(_colorIndex);
  const bool shown = entry && !IsMarked();
  if (!shown) {
    _iconMotion.Kill();
    if (animate && _icon->IsActiveSelf()) {
      _iconMotion = kit::ShrinkAway(*_icon);
    } else {
      _icon->SetActive(false);
    }
    return;
  }
  const bool same = _icon->IsActiveSelf() && _icon->GetSprite() == entry->sprite;
  _icon->SetSprite(entry->sprite);
  _iconMotion.Kill();
  if (animate && !same) {
    _iconMotion = kit::PopIn(*_icon);
  } else {
    _icon->SetScale(1);
    _icon->SetActive(true);
  }
}

void TileView::SetClick(bool clicked) { _icon->SetTint(clicked ? kClickedTint : kRestingTint); }

void TileView::SetSorting(int order, SortingLayer layer, bool ignoreBorder) {
  _isInBoardOrder =
      layer == SortingOrder::DefaultSortingLayerName && order == SortingOrder::DefaultSortingOrder;
  _layer = layer;
  _order = order;
  _isSorted = true;
  ShowBase(IsActiveInHierarchy());
  if (_base) SortBase();
  SortingOrder::Apply(*_icon, layer, order - Position().y + SortingOrder::TileIconSortingOrderMax);
  if (!ignoreBorder) _borders->SetSorting(layer, order);
}

void TileView::ShareBase(ImageStamps& bases) {
  _sharedBases = bases;
  _baseStamp = bases.AddStamp(Node::Position());
  ShowBase(IsActiveInHierarchy());
}

void TileView::ShowBase(bool shown) {
  const bool shared = _sharedBases.IsAlive() && _isInBoardOrder;
  if (_sharedBases.IsAlive()) _sharedBases->ShowStamp(_baseStamp, shared && shown);
  if (!shared && _isSorted && !_base) MakeBase();
  if (_base) _base->SetActive(!shared);
}

// Made when the tile first draws its floor itself, once it has a place in the drawing: a board's
// tiles wear the stamps' floors, and a floor of their own that waited hidden cost every frame's
// drawing a node apiece.
void TileView::MakeBase() {
  _base = kit::Picture(
      *this, tile_art::kTileBase,
      {.name = "Base", .width = _tileSize.x * kBaseSize, .height = _tileSize.y * kBaseSize});
  _base->SetFit(ImageFit::Stretch);
  // Under the icon and the outline, as the tile's first part.
  _base->SetIndexInParent(0);
  SortBase();
}

void TileView::SortBase() {
  SortingOrder::Apply(
      *_base, _layer,
      SortingOrder::ForRow(_order, SortingOrder::TileBaseSortingOrderMax, Position().y));
}

void TileView::RecalculateBorder(const TileNeighbours& neighbours) {
  _borders->Show(flood::RecalculateBorder(neighbours));
}

}  // namespace mm::flood
