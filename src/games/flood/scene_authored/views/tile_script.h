#pragma once

#include <array>

#include "engine/draw/image.h"
#include "games/flood/scene_authored/views/tile_outline.h"

namespace mm {
class BombFeature;
class TouchArea;
}  // namespace mm

namespace mm::flood::scene_authored {

// A board tile or a palette button: its colour icon, its two outlines (the board's and the
// shape's), its bomb and the area that takes its taps.
class DuzuvOzaz_TileScript : public Node {
 public:
  static constexpr int kBoardOutline = 0;
  static constexpr int kShapeOutline = 1;

  explicit DuzuvOzaz_TileScript(bool isButton) : _isButton(isButton) {}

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
  // Draws the tile in a band of the drawing order: "Default" 0, or "Front" above the booster's
  // dark layer.
  void changeBorderSorts(int addAmount, SortingLayer layer);
  void setIconSort(int order, SortingLayer layer);

  void setBombAmount(int bombAmount);
  void changeBombCounter(int amount);
  void removeBomb(bool playSfx);
  void restoreBomb();
  BombFeature& Bomb() const { return *bombManager; }

  // The tile joins the shape, or takes its new colour: a small pop after `delay`.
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

 private:
  void Build() override;
  void BuildOutline(int borderIndex);
  Image& PieceOf(int borderIndex, Piece piece);
  void ShowIcon();
  float HalfSide() const;
  Vec2 EdgePosition(Vec2 offset) const;

  const bool _isButton;
  Ref<Image> iconRenderer;
  Ref<Image> baseRenderer;
  Ref<Node> _body;
  Ref<TouchArea> clickerObject;
  Ref<BombFeature> bombManager;
  std::array<Ref<Node>, 2> borderParents;
  std::array<std::array<Ref<Image>, kPieceCount>, 2> borderObjects;
  int tileIndex = -1;
  bool marked = false;
  bool clickable = true;
  bool _clicked = false;
};

}  // namespace mm::flood::scene_authored
