#pragma once

#include <array>
#include <optional>

#include "engine/draw/image.h"
#include "games/common/cell_outline.h"

namespace mm {
class BombFeature;
class TouchArea;
}  // namespace mm

namespace mm::flood::scene_authored {

// The groups in which the board's tiles draw their parts, bottom to top, so that every base lies
// under every icon and the shape's outline over its neighbours' icons. They go with the board.
struct BoardLayers {
  Ref<Node> base, boardOutline, icons, shapeOutline, bombs;

  // Draws the board in a band of the drawing order: "Default" 0 as it is built, or "Front" above
  // the booster's dark layer.
  void changeBorderSorts(int addAmount, SortingLayer layer) const;
};

// A board tile or a palette button: its colour icon, its two outlines (the board's and the
// shape's), its bomb and the area that takes its taps.
class DuzuvOzaz_TileScript : public Node {
 public:
  static constexpr int kBoardOutline = 0;
  static constexpr int kShapeOutline = 1;

  // A board tile draws in the board's layers; a palette button has none.
  DuzuvOzaz_TileScript(const BoardLayers* layers, Vec2 at)
      : _layers(layers ? std::optional(*layers) : std::nullopt), _at(at) {}

  void setIndex(int setTo);
  // Recolours the shape's outline in the tile's colour.
  void setSplashAssets();
  void setMarked(bool setTo);
  void setClickable(bool setTo);
  void ChangeClickableState(bool setTo);
  // A palette button, shown as chosen or not.
  void setClick(bool clicked);
  void setScale(float setTo) { SetScale(setTo); }
  // Shows the pieces of one outline.
  void setBorderSprites(int borderIndex, const OutlinePieces& pieces);
  // A palette button's icon above the booster's dark layer, or back in its place.
  void setIconSort(std::optional<int> frontOrder);

  void setBombAmount(int bombAmount);
  void changeBombCounter(int amount);
  void removeBomb(bool playSfx);
  void restoreBomb();
  BombFeature& Bomb() const { return *bombManager; }

  // The tile pops in as the board is built, joins the shape, or takes its new colour, after
  // `delay`.
  void Enter(float delay);
  void PlayJoin(float delay);
  void PlayRecolor(float delay);

  int getIndex() const { return tileIndex; }
  bool isMarked() const { return marked; }
  bool isClickable() const { return clickable; }
  // Global points at the tile's left, top and bottom edges.
  Vec2 LeftPosition() const;
  Vec2 TopPosition() const;
  Vec2 BottomPosition() const;
  TouchArea& Clicker() const { return *clickerObject; }
  const Node& Icon() const { return *iconRenderer; }

 private:
  void Build() override;
  Image& PieceOf(int borderIndex, OutlinePiece piece);
  void ShowIcon();
  float HalfSide() const;
  Vec2 EdgePosition(Vec2 offset) const;

  bool IsButton() const { return !_layers; }

  const std::optional<BoardLayers> _layers;
  const Vec2 _at;
  Ref<Image> iconRenderer;
  Ref<Image> baseRenderer;
  Ref<Node> _body;
  Ref<TouchArea> clickerObject;
  Ref<BombFeature> bombManager;
  std::array<Ref<Node>, 2> borderParents;
  std::array<std::array<Ref<Image>, kOutlinePieceCount>, 2> borderObjects;
  int tileIndex = -1;
  bool marked = false;
  bool clickable = true;
  bool _clicked = false;
};

}  // namespace mm::flood::scene_authored
