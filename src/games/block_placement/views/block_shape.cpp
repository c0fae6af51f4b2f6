/*
 * Lays an offered piece out as one node per tile and moves it between the finger, its slot and a
 * new turn. PrepareBlockShape rebuilds activeBlocks from shape, first in Build and again after
 * each turn, and the other methods work through that list. The piece's own scale sets its size at
 * rest, while each tile has a smaller scale of its own within it.
 */
#include "games/block_placement/views/block_shape.h"

#include <algorithm>
#include <cmath>

#include "games/block_placement/template/tweens.h"
#include "kit/kit.h"

namespace mm::block_placement {
namespace {

namespace UITween = Orvane::UITween;

constexpr float kTileRestScale = 0.9f;
constexpr float kResetSeconds = 0.25f;
constexpr float kTileResetSeconds = 0.2f;
constexpr float kQuarterTurn = -90;
constexpr float kFullTurn = 360;
constexpr float kGlowScale = 1.6f;
constexpr Color kGlowColor = Color::Hex(0xFFF6C2);
constexpr const char* kCompletingSprite = "block_placement/block_lit";

}  // namespace

void BlockShape::Build() { PrepareBlockShape(); }

// The start points use the block space and the step one unit more, so the tiles of a lifted piece
// spread a touch wider than the cells, towards the finger's side of each.
void BlockShape::PrepareBlockShape() {
  // The layout is built again after a turn, so the old nodes must go or the piece would show both.
  for (TileView& tile : activeBlocks)
    tile.node->Destroy();
  activeBlocks.clear();
  int columns = 0, rows = 0;
  for (const Cell tile : shape.Tiles()) {
    // The highest index plus one gives the extent, which counts on tile coordinates that start at
    // 0.
    columns = std::max(columns, tile.x + 1);
    rows = std::max(rows, tile.y + 1);
  }
  const float step = _blockSize + _blockSpace + 1;
  // Blocks of 80 with a space of 4 and three columns make 248, so x0 is -(124 - 40) = -84 and the
  // tiles stand at -84, 1 and 86. The start for y is positive because y runs upwards while tile
  // rows count down.
  const float x0 =
      -((columns * _blockSize + _blockSpace * (columns - 1)) * 0.5f - _blockSize * 0.5f);
  const float y0 = (rows * _blockSize + _blockSpace * (rows - 1)) * 0.5f - _blockSize * 0.5f;
  SetSize({columns * step, rows * step});
  for (const Cell tile : shape.Tiles()) {
    Node& node = kit::Group(*this, {.at = {x0 + tile.x * step, y0 - tile.y * step},
                                    .width = _blockSize,
                                    .height = _blockSize,
                                    .scale = kTileRestScale});
    Image& glow = kit::Glow(node, kGlowColor, {.width = _blockSize * kGlowScale, .active = false});
    Image& front = kit::Picture(node, thisBlockSprite, {.width = _blockSize});
    activeBlocks.push_back({.shapeTile = tile, .node = node, .front = front, .glow = glow});
  }
}

std::vector<BlockShape::Tile> BlockShape::TilesInOrder() const {
  std::vector<Tile> tiles;
  for (const TileView& tile : activeBlocks)
    tiles.push_back({.globalPosition = tile.node->GlobalPosition(), .shapeTile = tile.shapeTile});
  // Higher y comes first, which is from the top down. The columns hold together only while the
  // piece stands upright: in a tilted one, the tiles of a column differ in x.
  std::ranges::sort(tiles, [](const Tile& a, const Tile& b) {
    if (a.globalPosition.x != b.globalPosition.x) return a.globalPosition.x < b.globalPosition.x;
    return a.globalPosition.y > b.globalPosition.y;
  });
  return tiles;
}

// Sets the sprite of every tile, so one that was marked by the last call and is no longer in the
// list goes back to its own.
void BlockShape::ShowCompleting(const std::vector<Cell>& shapeTiles) {
  for (TileView& tile : activeBlocks) {
    const bool completing = std::ranges::find(shapeTiles, tile.shapeTile) != shapeTiles.end();
    tile.front->SetSprite(completing ? Sprite(kCompletingSprite) : thisBlockSprite);
  }
  isHighlighting = true;
}

void BlockShape::StopHighlightShape() {
  // Does nothing unless ShowCompleting has run since the last stop.
  if (!std::exchange(isHighlighting, false)) return;
  for (TileView& tile : activeBlocks) {
    tile.front->SetSprite(thisBlockSprite);
    UITween::LocalScale(*this, *tile.node, kTileRestScale, kTileResetSeconds);
  }
}

void BlockShape::ChangeTileGlow(bool on) {
  for (TileView& tile : activeBlocks)
    tile.glow->SetActive(on);
}

// Reads the size set by the layout, so it is right only after PrepareBlockShape. A piece of 255 ×
// 170 in a room of 150 × 150 allows 0.59 and 0.88; an inactiveScale of 0.7 then gives 0.59.
float BlockShape::RestScale(float inactiveScale) const {
  const Vec2 fit = _room / Size();
  return std::min({inactiveScale, fit.x, fit.y});
}

void BlockShape::ResetShape(float inactiveScale) {
  // Earlier motions of the piece would pull against the way back. The ease is replaced so that the
  // piece slows into its slot.
  KillTweens();
  UITween::LocalPosition(*this, *this, {0, 0}, kResetSeconds).SetEase(Ease::OutCubic);
  UITween::LocalScale(*this, *this, RestScale(inactiveScale), kResetSeconds)
      .SetEase(Ease::OutCubic);
  for (TileView& tile : activeBlocks)
    UITween::LocalScale(*this, *tile.node, kTileRestScale, kTileResetSeconds);
}

bool BlockShape::ResetShapeWithAddRotation(float inactiveScale) {
  if (!canRotate) return false;
  // Locked before the coroutine starts, so a second tap cannot replace a turn that is running;
  // Turn unlocks it at its end.
  canRotate = false;
  _turning = Turn(inactiveScale);
  return true;
}

Task<> BlockShape::Turn(float inactiveScale) {
  co_await UITween::LocalRotationToZ(*this, *this, Rotation() + kQuarterTurn, kTurnSeconds)
      .SetEase(Ease::OutBack);
  // The turned tiles are laid out afresh, upright and in their new order.
  SetRotation(0);
  // No await stands between setting the node upright and the new layout, so the old tiles are not
  // left standing unturned for a frame.
  shape = shape.Rotated();
  // A full turn is added first because fmod keeps the sign: 0 becomes 270 and not -90, and 270
  // becomes 540, then 180.
  shapeRotation = std::fmod(shapeRotation + kQuarterTurn + kFullTurn, kFullTurn);
  PrepareBlockShape();
  // Comes after the layout because columns and rows have changed places, and with them the scale
  // that fits the slot.
  ResetShape(inactiveScale);
  // The turn has used 0.2 s of the 0.4 s lock, so 0.2 s remain.
  co_await WaitSeconds(kTurnLockSeconds - kTurnSeconds);
  canRotate = true;
}

}  // namespace mm::block_placement
