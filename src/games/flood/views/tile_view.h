#pragma once

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/draw/image.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "games/flood/board/sorting_order.h"
#include "games/flood/board/tile_borders.h"
#include "games/flood/model/tile_library.h"
#include "games/flood/model/tile_player_data.h"

namespace mm {
class Image;
class ImageStamps;
}  // namespace mm

namespace mm::flood {

class TileBordersView;

// One cell of the board: its floor, the icon of its colour and the pieces of the board's outline
// round it. A tile of the player's shape shows no icon: the shape's paint covers it.
class TileView : public Node {
 public:
  // A tile that joins the shape keeps its icon until the paint has reached it.
  static constexpr float TileDisappearDelay = 0.333f;

  TileView(TilePlayerData& model, const TileLibrary& library, Vec2 tileSize,
           std::function<bool(Cell)> onTap)
      : _model(model), _library(library), _tileSize(tileSize), _onTap(std::move(onTap)) {}

  // The stamps that draw the floors of a board of `rows` rows of tiles of that size, brought to
  // the board's pitch by `scale`, where the floors of its tiles drawn in the board's own order
  // would be: under the shape and every other piece of a tile.
  static ImageStamps& AddSharedBases(Node& parent, Vec2 tileSize, Vec2 scale, int rows);

  TilePlayerData& Model() const { return _model; }
  Cell Position() const { return _model.Position; }
  int ColorIndex() const { return _colorIndex; }
  bool IsMarked() const { return _model.HasMarkedModifier(); }

  // Takes the colour of the model's name and shows its icon, after a delay when one is given.
  void UpdateTileControllerAndView(float spriteChangeDelay);
  // The model's colour changed under it.
  void ShowColor(int colorIndex);
  void ShowMarked(bool marked);
  // The icon pops in after the delay, as the board comes in.
  void Enter(float delay);
  // Shows the model as it is now, after undo rewrote it under the view.
  void Refresh();
  // Draws the tile in that layer from that order, its row taken off; the outline stays where it
  // is when `ignoreBorder` is set.
  void SetSorting(int order, SortingLayer layer, bool ignoreBorder);
  // Leaves the floor to the board's stamps, which draw the floors of every tile as one item, for
  // as long as the tile is drawn in the board's own order and shown; a tile lifted out of it
  // draws its own, made when it is first lifted. The stamps lie beside the tile, in its parent:
  // given before the tile's first `SetSorting`, the tile never makes a floor of its own there.
  void ShareBase(ImageStamps& bases);
  void RecalculateBorder(const TileNeighbours& neighbours);
  // The icon is dimmed while the press that played it lasts.
  void SetClick(bool clicked);
  // Where the icon sits, for what flies from it.
  Node& Icon() const { return *_icon; }

 private:
  void Build() override;
  void OnPointerDown(const PointerEvent& /*event*/) override { SetClick(_onTap(Position())); }
  void OnPointerUp(const PointerEvent& /*event*/) override { SetClick(false); }
  void OnPointerCancel() override { SetClick(false); }
  void OnEnable() override { ShowBase(true); }
  void OnDisable() override { ShowBase(false); }
  void ShowIcon(bool animate);
  // On the stamps or on its own; none while the tile is not shown.
  void ShowBase(bool shown);
  void MakeBase();
  void SortBase();

  TilePlayerData& _model;
  const TileLibrary& _library;
  const Vec2 _tileSize;
  // Plays a tap on the tile; true when it was played.
  std::function<bool(Cell)> _onTap;
  int _colorIndex = -1;
  // Null until the tile draws its floor itself.
  Ref<Image> _base;
  Ref<ImageStamps> _sharedBases;
  int _baseStamp = -1;
  // Where the tile draws, as `SetSorting` last gave it; a tile starts in the board's own order.
  bool _isSorted = false, _isInBoardOrder = true;
  SortingLayer _layer = SortingOrder::DefaultSortingLayerName;
  int _order = SortingOrder::DefaultSortingOrder;
  Ref<Image> _icon;
  Ref<TileBordersView> _borders;
  Tween _iconMotion;
  Task<> _iconDelay;
};

}  // namespace mm::flood
