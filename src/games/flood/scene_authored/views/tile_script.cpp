/*
 * Draws one square of the flood game, either a board tile or a palette button, and changes its
 * look with its colour, mark and choice. A tile made with BoardLayers spreads its parts over the
 * board's shared groups, so that they sort with the same parts of its neighbours; one made without
 * them keeps its icon in a body of its own. setIndex, setMarked and setClick store their state and
 * redraw through ShowIcon, which picks the sprite and size from it. Outline pieces are made on
 * demand and then kept. Build has to run first, since it makes the nodes that the setters use.
 */
#include "games/flood/scene_authored/views/tile_script.h"

#include "engine/ui/touch_area.h"
#include "games/flood/scene_authored/views/tile_art.h"
#include "hosting/features/bomb_feature.h"
#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm::flood::scene_authored {
namespace {

// Orders within the board's band, above the booster's dark layer.
constexpr int kBaseOrder = 0;
constexpr int kIconOrder = 1;
constexpr int kShapeOutlineOrder = 2;
constexpr int kBombOrder = 30;

constexpr float kIconSide = kTileSide * 0.9f;
constexpr float kButtonSide = kButtonPitch * kUnit * 0.86f;
constexpr float kBombSide = kTileSide * 0.82f;
constexpr float kPopAmount = 0.18f;
constexpr float kRecolorAmount = 0.08f;

void SortLayer(Node& layer, int addAmount, int order, SortingLayer sortingLayer) {
  if (sortingLayer == SortingLayer::Front) {
    layer.SetSortOrder(game_order::Front(addAmount + order), sortingLayer);
  } else {
    // In its place the board draws in the order of its layers, which needs no sorting.
    layer.ClearSortOrder();
  }
}

}  // namespace

// addAmount shifts the whole band and counts for Front alone: with 100, the icons get Front(101),
// the shape's outline Front(102) and the bombs Front(130). The base and the board's outline share
// one order.
void BoardLayers::changeBorderSorts(int addAmount, SortingLayer layer) const {
  SortLayer(*base, addAmount, kBaseOrder, layer);
  SortLayer(*boardOutline, addAmount, kBaseOrder, layer);
  SortLayer(*icons, addAmount, kIconOrder, layer);
  SortLayer(*shapeOutline, addAmount, kShapeOutlineOrder, layer);
  SortLayer(*bombs, addAmount, kBombOrder, layer);
}

void DuzuvOzaz_TileScript::Build() {
  SetPosition(_at);
  if (IsButton()) {
    _body = kit::Group(*this);
  } else {
    // These parts hang on the shared groups and not on this tile, so each is given the tile's
    // position again. Moving or scaling the tile later does not carry them along.
    const Spot here{.at = _at};
    baseRenderer = kit::Picture(*_layers->base, BaseSprite(),
                                {.at = _at, .width = kTileSide, .height = kTileSide});
    borderParents[kBoardOutline] = kit::Group(*_layers->boardOutline, here);
    _body = kit::Group(*_layers->icons, here);
    // Stays hidden until setMarked shows it.
    borderParents[kShapeOutline] = kit::Group(*_layers->shapeOutline, {.at = _at, .active = false});
    // The scale brings the bomb from its own side to 0.82 of the tile's. A button gets no bomb, so
    // the bomb methods are meant for board tiles.
    bombManager = Placed(_layers->bombs->Add<BombFeature>(),
                         {.at = _at, .scale = kBombSide / BombFeature::kSide});
  }
  iconRenderer = kit::Picture(*_body, "", {.name = "Icon"});
  clickerObject = Add<TouchArea>();
  const float side = IsButton() ? kButtonSide : kTileSide;
  clickerObject->SetSize({side, side});
}

// Most pieces never show, so each is made when it first does.
Image& DuzuvOzaz_TileScript::PieceOf(int borderIndex, OutlinePiece piece) {
  // A slot is null until its piece is first asked for. A shape piece takes the colour of tileIndex
  // at that moment; the board's outline does not depend on the tile's colour.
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
  // Edges and their ends are one strip drawn at many lengths.
  image->SetFit(ImageFit::Stretch);
  return *image;
}

void DuzuvOzaz_TileScript::setIndex(int setTo) {
  tileIndex = setTo;
  ShowIcon();
  setSplashAssets();
}

void DuzuvOzaz_TileScript::ShowIcon() {
  if (IsButton()) {
    iconRenderer->SetSprite(SpriteOf(tileIndex, _clicked ? Place::SelectedButton : Place::Button));
    iconRenderer->SetSize({kButtonSide, kButtonSide});
    return;
  }
  iconRenderer->SetSprite(SpriteOf(tileIndex, marked ? Place::MarkedTile : Place::Tile));
  // A marked tile's icon fills the whole tile, while an unmarked one, at 0.9 of the side, leaves
  // 5% free at each edge.
  const float side = marked ? kTileSide : kIconSide;
  iconRenderer->SetSize({side, side});
}

void DuzuvOzaz_TileScript::setSplashAssets() {
  if (IsButton()) return;
  for (int k = 0; k < kOutlinePieceCount; ++k) {
    // Pieces not made yet are skipped, as PieceOf gives them the current colour when it makes
    // them.
    if (const Ref<Image>& image = borderObjects[kShapeOutline][k]) {
      image->SetSprite(SpriteOf(tileIndex, PlaceOf(static_cast<OutlinePiece>(k))));
    }
  }
}

void DuzuvOzaz_TileScript::setMarked(bool setTo) {
  marked = setTo;
  if (borderParents[kShapeOutline]) borderParents[kShapeOutline]->SetActive(setTo);
  ShowIcon();
}

// Turning it on hides both outlines and shows the button's sprite; turning it off hides the
// shape's outline alone. `marked` keeps its value, and the next ShowIcon replaces the sprite set
// here.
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
  // std::exchange stores the new state and returns the old one, so the bump plays on the change to
  // chosen and a repeated setClick(true) does not replay it.
  const bool changed = clicked != std::exchange(_clicked, clicked);
  ShowIcon();
  if (changed && clicked) kit::Bump(*_body, kPopAmount);
}

// For board tiles, since a button has no groups to hold the pieces. A piece that is not shown is
// switched off and kept for later, and one that was never made stays unmade.
void DuzuvOzaz_TileScript::setBorderSprites(int borderIndex, const OutlinePieces& pieces) {
  for (int k = 0; k < kOutlinePieceCount; ++k) {
    const auto piece = static_cast<OutlinePiece>(k);
    if (!pieces.shown.test(k)) {
      if (const Ref<Image>& image = borderObjects[borderIndex][k]) image->SetActive(false);
      continue;
    }
    Image& image = PieceOf(borderIndex, piece);
    image.SetActive(true);
    image.SetDrawn(pieces.Draws(piece));
  }
}

void DuzuvOzaz_TileScript::setIconSort(std::optional<int> frontOrder) {
  if (frontOrder) {
    _body->SetSortOrder(game_order::Front(*frontOrder), SortingLayer::Front);
  } else {
    _body->ClearSortOrder();
  }
}

void DuzuvOzaz_TileScript::setBombAmount(int bombAmount) {
  if (bombAmount > 0) bombManager->setBombAmount(bombAmount, true);
}

void DuzuvOzaz_TileScript::changeBombCounter(int amount) {
  if (!bombManager->hasBombAmount() && bombManager->isBombActive()) return;
  // The sign picks the direction and the bomb gets the size of the step: -2 decreases by 2, 2
  // increases by 2, and 0 goes to the increase.
  if (amount < 0) {
    bombManager->decreaseBombAmount(-amount);
  } else {
    bombManager->increaseBombAmount(amount);
  }
}

void DuzuvOzaz_TileScript::removeBomb(bool playSfx) { bombManager->diffuseBomb(false, playSfx); }

void DuzuvOzaz_TileScript::restoreBomb() { bombManager->restoreStartBombAmount(); }

void DuzuvOzaz_TileScript::Enter(float delay) { kit::PopIn(*_body, delay); }

// The wobble scales the body alone, so a board tile's base, outlines and bomb keep still.
void DuzuvOzaz_TileScript::PlayJoin(float delay) {
  Animate(*_body).WobbleScale(kPopAmount, 0.4f).SetDelay(delay);
}

void DuzuvOzaz_TileScript::PlayRecolor(float delay) {
  Animate(*_body).WobbleScale(kRecolorAmount, 0.3f).SetDelay(delay);
}

float DuzuvOzaz_TileScript::HalfSide() const { return (IsButton() ? kButtonSide : kTileSide) / 2; }

// Measured in the parent's space, so that a tile's own pop does not move its edges.
Vec2 DuzuvOzaz_TileScript::EdgePosition(Vec2 offset) const {
  return Parent()->ToGlobal(Position() + offset);
}

Vec2 DuzuvOzaz_TileScript::LeftPosition() const { return EdgePosition({-HalfSide(), 0}); }

// Y grows upwards, so the top edge lies at plus half a side.
Vec2 DuzuvOzaz_TileScript::TopPosition() const { return EdgePosition({0, HalfSide()}); }

Vec2 DuzuvOzaz_TileScript::BottomPosition() const { return EdgePosition({0, -HalfSide()}); }

}  // namespace mm::flood::scene_authored
