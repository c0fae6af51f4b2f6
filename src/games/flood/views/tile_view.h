#pragma once

#include "engine/core/ref.h"
#include "engine/core/task.h"
#include "engine/draw/image.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "games/flood/board/tile_borders.h"
#include "games/flood/model/tile_library.h"
#include "games/flood/model/tile_player_data.h"

namespace mm {
class Image;
}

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
  void ShowIcon(bool animate);

  TilePlayerData& _model;
  const TileLibrary& _library;
  const Vec2 _tileSize;
  // Plays a tap on the tile; true when it was played.
  std::function<bool(Cell)> _onTap;
  int _colorIndex = -1;
  Ref<Image> _base;
  Ref<Image> _icon;
  Ref<TileBordersView> _borders;
  Tween _iconMotion;
  Task<> _iconDelay;
};

}  // namespace mm::flood
