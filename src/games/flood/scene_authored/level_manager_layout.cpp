#include <algorithm>

#include "engine/text/text.h"
#include "games/common/game_root.h"
#include "games/flood/scene_authored/level_manager.h"
#include "games/flood/scene_authored/views/tile_art.h"
#include "games/flood/scene_authored/views/tile_script.h"

namespace mm::flood::scene_authored {
namespace {

// The board shrinks by a sixth of the distance by which it overflows a limit, in units.
constexpr float kOverflowShare = 6 * kUnit;
constexpr float kPaletteDrop = 0.36f * kUnit;
constexpr float kTutorialTextRise = 2 * kUnit;
// Between the palette's buttons and the booster bar below them, and between the top bar and the
// top limit.
constexpr float kPaletteGap = 24;
constexpr float kTopGap = 30;
// What the board's outline and the palette buttons' rims reach past their tiles: the board never
// comes nearer the palette than this.
constexpr float kPaletteClearance = 20;

struct OutermostTiles {
  DuzuvOzaz_TileScript* left = nullptr;
  DuzuvOzaz_TileScript* top = nullptr;
  DuzuvOzaz_TileScript* bottom = nullptr;
};

// Of equal ones, the tile met first stays.
OutermostTiles FindOutermost(const std::map<Cell, Ref<DuzuvOzaz_TileScript>>& tiles) {
  OutermostTiles outermost;
  for (const auto& [cell, ref] : tiles) {
    DuzuvOzaz_TileScript* tile = ref.Get();
    const Vec2 at = tile->GlobalPosition();
    if (!outermost.left || at.x < outermost.left->GlobalPosition().x) outermost.left = tile;
    if (!outermost.top || at.y > outermost.top->GlobalPosition().y) outermost.top = tile;
    if (!outermost.bottom || at.y < outermost.bottom->GlobalPosition().y) outermost.bottom = tile;
  }
  return outermost;
}

void ShrinkBy(Node& board, float overflow) {
  if (overflow > 0) board.SetScale(board.Scale().x - overflow / kOverflowShare);
}

// The shrinking by a share of the overflow leaves a board with few rows taller than the space on a
// short screen; such a board shrinks on until it fits between the top limit and the palette.
void ShrinkToHeight(Node& board, const OutermostTiles& outermost, float space) {
  const float height = outermost.top->TopPosition().y - outermost.bottom->BottomPosition().y;
  if (height > space && space > 0) board.SetScale(board.Scale().x * space / height);
}

}  // namespace

// The limits are the left edge of the space between the bars and the bottom of the top bar.
void DuzuvOzaz_LevelManager::waitAlign() {
  if (tileList.empty()) return;
  const Rect area = root.BoardArea();
  const float left = area.min.x;
  const float top = area.max.y - kTopGap;
  const float paletteY = area.min.y + kButtonPitch * kUnit / 2 + kPaletteDrop + kPaletteGap;
  pickableParent->SetScale(1);
  pickableParent->SetGlobalPosition({0, paletteY});
  boardParent->SetScale(1);
  boardParent->SetGlobalPosition({0, (top + paletteY) / 2});

  OutermostTiles outermost = FindOutermost(tileList);
  ShrinkBy(*boardParent, left - outermost.left->LeftPosition().x);
  ShrinkBy(*boardParent, outermost.top->TopPosition().y - top);
  if (!pickableList.empty()) ShrinkBy(*boardParent, left - pickableList.front()->LeftPosition().x);

  pickableParent->SetGlobalPosition({0, paletteY - kPaletteDrop});
  tutorialText->SetGlobalPosition(
      {0, pickableParent->GlobalPosition().y + kTutorialTextRise * pickableParent->Scale().y});

  const float paletteTop = pickableList.empty() ? pickableParent->GlobalPosition().y
                                                : pickableList.front()->TopPosition().y;
  ShrinkToHeight(*boardParent, outermost, top - paletteTop - 2 * kPaletteClearance);
  const float boardMiddle =
      (outermost.top->TopPosition().y + outermost.bottom->BottomPosition().y) / 2;
  boardParent->SetGlobalPosition(boardParent->GlobalPosition() +
                                 Vec2(0, (top + paletteTop) / 2 - boardMiddle));
  mainBoard->SetGlobalPosition(boardParent->GlobalPosition());
  repositionHand();
}

}  // namespace mm::flood::scene_authored
