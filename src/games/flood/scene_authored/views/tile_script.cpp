#include "games/flood/scene_authored/views/tile_script.h"

#include "engine/ui/touch_area.h"
#include "games/flood/scene_authored/views/tile_art.h"
#include "hosting/features/bomb_feature.h"
#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm::flood::scene_authored {
namespace {

// Orders within the tile's band: the board's outline lies under the icons, the shape's over them.
constexpr int kBaseOrder = 0;
constexpr int kIconOrder = 1;
constexpr int kShapeOutlineOrder = 2;
constexpr int kBombOrder = 30;

constexpr float kIconSide = kTileSide * 0.9f;
constexpr float kButtonSide = kButtonPitch * kUnit * 0.86f;
constexpr float kBombSide = kTileSide * 0.82f;
constexpr float kPopAmount = 0.18f;
constexpr float kRecolorAmount = 0.08f;

int OrderIn(int addAmount, int order, SortingLayer layer) {
  return layer == SortingLayer::Front ? game_order::Front(addAmount + order)
                                      : game_order::Board(addAmount + order);
}

}  // namespace

void DuzuvOzaz_TileScript::Build() {
  if (!_isButton) {
    baseRenderer = kit::Picture(*this, BaseSprite(), {.width = kTileSide, .height = kTileSide});
    BuildOutline(kBoardOutline);
  }
  _body = kit::Group(*this);
  iconRenderer = kit::Picture(*_body, "", {.name = "Icon"});
  if (!_isButton) {
    BuildOutline(kShapeOutline);
    bombManager = Placed(Add<BombFeature>(), {.scale = kBombSide / BombFeature::kSide});
  }
  clickerObject = Add<TouchArea>();
  const float side = _isButton ? kButtonSide : kTileSide;
  clickerObject->SetSize({side, side});
  changeBorderSorts(0, SortingLayer::Default);
}

void DuzuvOzaz_TileScript::BuildOutline(int borderIndex) {
  borderParents[borderIndex] = kit::Group(*this, {.active = borderIndex == kBoardOutline});
}

// Most pieces never show, so each is made when it first does.
Image& DuzuvOzaz_TileScript::PieceOf(int borderIndex, Piece piece) {
  Ref<Image>& image = borderObjects[borderIndex][static_cast<size_t>(piece)];
  if (image) return *image;
  const bool isBoard = borderIndex == kBoardOutline;
  const PiecePlacement placement = isBoard ? BoardPlacementOf(piece) : PlacementOf(piece);
  const Sprite sprite = isBoard ? BoardOutlineSprite(piece) : SpriteOf(tileIndex, PlaceOf(piece));
  image = kit::Picture(*borderParents[borderIndex], sprite,
                       {.at = placement.at,
                        .width = placement.size.x,
                        .height = placement.size.y,
                        .rotation = placement.rotation});
  return *image;
}

void DuzuvOzaz_TileScript::setIndex(int setTo) {
  tileIndex = setTo;
  ShowIcon();
  setSplashAssets();
}

void DuzuvOzaz_TileScript::ShowIcon() {
  if (_isButton) {
    iconRenderer->SetSprite(SpriteOf(tileIndex, _clicked ? Place::SelectedButton : Place::Button));
    iconRenderer->SetSize({kButtonSide, kButtonSide});
    return;
  }
  iconRenderer->SetSprite(SpriteOf(tileIndex, marked ? Place::MarkedTile : Place::Tile));
  const float side = marked ? kTileSide : kIconSide;
  iconRenderer->SetSize({side, side});
}

void DuzuvOzaz_TileScript::setSplashAssets() {
  if (_isButton) return;
  for (int k = 0; k < kPieceCount; ++k) {
    if (const Ref<Image>& image = borderObjects[kShapeOutline][k]) {
      image->SetSprite(SpriteOf(tileIndex, PlaceOf(static_cast<Piece>(k))));
    }
  }
}

void DuzuvOzaz_TileScript::setMarked(bool setTo) {
  marked = setTo;
  if (borderParents[kShapeOutline]) borderParents[kShapeOutline]->SetActive(setTo);
  ShowIcon();
}

void DuzuvOzaz_TileScript::setClickable(bool setTo) {
  ChangeClickableState(setTo);
  if (borderParents[kShapeOutline]) borderParents[kShapeOutline]->SetActive(false);
  if (!setTo) return;
  if (borderParents[kBoardOutline]) borderParents[kBoardOutline]->SetActive(false);
  iconRenderer->SetSprite(SpriteOf(tileIndex, Place::Button));
}

void DuzuvOzaz_TileScript::ChangeClickableState(bool setTo) {
  clickable = setTo;
  clickerObject->SetActive(setTo);
}

void DuzuvOzaz_TileScript::setClick(bool clicked) {
  const bool changed = clicked != std::exchange(_clicked, clicked);
  ShowIcon();
  if (changed && clicked) kit::Bump(*_body, kPopAmount);
}

void DuzuvOzaz_TileScript::setBorderSprites(int borderIndex, const OutlinePieces& pieces) {
  for (int k = 0; k < kPieceCount; ++k) {
    const auto piece = static_cast<Piece>(k);
    if (!pieces.shown.test(k)) {
      if (const Ref<Image>& image = borderObjects[borderIndex][k]) image->SetActive(false);
      continue;
    }
    Image& image = PieceOf(borderIndex, piece);
    image.SetActive(true);
    image.SetDrawn(pieces.Draws(piece));
  }
}

void DuzuvOzaz_TileScript::changeBorderSorts(int addAmount, SortingLayer layer) {
  if (baseRenderer) baseRenderer->SetSortOrder(OrderIn(addAmount, kBaseOrder, layer), layer);
  if (borderParents[kBoardOutline]) {
    borderParents[kBoardOutline]->SetSortOrder(OrderIn(addAmount, kBaseOrder, layer), layer);
  }
  if (borderParents[kShapeOutline]) {
    borderParents[kShapeOutline]->SetSortOrder(OrderIn(addAmount, kShapeOutlineOrder, layer),
                                               layer);
  }
  if (bombManager) bombManager->SetSortOrder(OrderIn(addAmount, kBombOrder, layer), layer);
  setIconSort(addAmount + kIconOrder, layer);
}

void DuzuvOzaz_TileScript::setIconSort(int order, SortingLayer layer) {
  _body->SetSortOrder(OrderIn(order, 0, layer), layer);
}

void DuzuvOzaz_TileScript::setBombAmount(int bombAmount) {
  if (bombAmount > 0) bombManager->setBombAmount(bombAmount, true);
}

void DuzuvOzaz_TileScript::changeBombCounter(int amount) {
  if (!bombManager->hasBombAmount() && bombManager->isBombActive()) return;
  if (amount < 0) {
    bombManager->decreaseBombAmount(-amount);
  } else {
    bombManager->increaseBombAmount(amount);
  }
}

void DuzuvOzaz_TileScript::removeBomb(bool playSfx) { bombManager->diffuseBomb(false, playSfx); }

void DuzuvOzaz_TileScript::restoreBomb() { bombManager->restoreStartBombAmount(); }

void DuzuvOzaz_TileScript::PlayJoin(float delay) {
  Animate(*_body).WobbleScale(kPopAmount, 0.4f).SetDelay(delay);
}

void DuzuvOzaz_TileScript::PlayRecolor(float delay) {
  Animate(*_body).WobbleScale(kRecolorAmount, 0.3f).SetDelay(delay);
}

float DuzuvOzaz_TileScript::HalfSide() const { return (_isButton ? kButtonSide : kTileSide) / 2; }

// Measured in the parent's space, so that a tile's own pop does not move its edges.
Vec2 DuzuvOzaz_TileScript::EdgePosition(Vec2 offset) const {
  return Parent()->ToGlobal(Position() + offset);
}

Vec2 DuzuvOzaz_TileScript::LeftPosition() const { return EdgePosition({-HalfSide(), 0}); }

Vec2 DuzuvOzaz_TileScript::TopPosition() const { return EdgePosition({0, HalfSide()}); }

Vec2 DuzuvOzaz_TileScript::BottomPosition() const { return EdgePosition({0, -HalfSide()}); }

}  // namespace mm::flood::scene_authored
