/*
 * Draws one cell of the board and takes it between free, filled, lit and clearing. The block and
 * star images hang on _body, so a clear can shrink and turn them while the tile, glow and
 * highlight stay still. ShowFill chooses between the two images from star_enabled and _lit. The
 * clear runs as a coroutine held in _clearing, which has to be stopped before the cell is filled
 * or freed by other means.
 */
#include "games/block_placement/views/block_cell.h"

#include <fmt/format.h>

#include "games/block_placement/template/tweens.h"
#include "games/block_placement/views/counter_bomb.h"
#include "home/audio/haptics_manager.h"
#include "hosting/features/bomb_feature.h"
#include "kit/kit.h"

namespace mm::block_placement {
namespace {

namespace UITween = Orvane::UITween;

constexpr float kClearScaleSeconds = 0.35f;
constexpr float kClearTurnSeconds = 0.2f;
constexpr float kClearTurn = 90;
constexpr float kBurstRadius = 80;
constexpr float kGlowScale = 1.7f;
constexpr float kLandBump = 0.12f;
constexpr Color kBurstColor = Color::Hex(0xFFE45C);
constexpr const char* kHighlightSprite = "block_placement/block_lit";
constexpr float kBombScaleSeconds = 0.25f;

Sprite StarSprite(int index, bool lit) {
  return fmt::format("block_placement/star_{}{}", index, lit ? "_lit" : "");
}

}  // namespace

void BlockCell::Build() {
  SetSize(Vec2(_blockSize));
  thisImage = kit::Picture(*this, "block_placement/cell", {.width = _blockSize});
  thisImage->SetColor(kWhite.WithAlpha(startAlpha));
  glowImage = kit::Glow(*this, kBurstColor, {.width = _blockSize * kGlowScale, .active = false});
  _body = kit::Group(*this);
  blockImage = kit::Picture(*_body, "", {.width = _blockSize, .active = false});
  starImage = kit::Picture(*_body, "", {.width = _blockSize, .active = false});
  highLightImage = kit::Picture(*this, "", {.width = _blockSize, .active = false});
}

void BlockCell::PlaceBlock(const Sprite& sprite, std::string spriteTag) {
  assignedSpriteTag = std::move(spriteTag);
  // A clear left running would end by hiding the images, and so take the new block away. Killed
  // tweens leave the body partly shrunk and turned, hence the resets below.
  _clearing.Stop();
  _body->KillTweens();
  _body->SetScale(1);
  _body->SetRotation(0);
  _body->SetAlpha(1);
  defaultSprite = sprite;
  HideHighlightSprite();
  ShowFill();
}

void BlockCell::Land() { kit::Bump(*_body, kLandBump); }

void BlockCell::Enter(float delay) { kit::PopIn(*_body, delay); }

void BlockCell::Unplace() {
  _clearing.Stop();
  _body->KillTweens();
  _body->SetScale(1);
  _body->SetRotation(0);
  // On a lit cell this may run ShowFill, which switches an image on; the two lines after it hide
  // both.
  DecolorBlock();
  blockImage->SetActive(false);
  starImage->SetActive(false);
  star_enabled = false;
  assignedSpriteTag = defaultSpriteTag;
}

// Shows the star or the block, never both. Star 2 on a lit cell uses "block_placement/star_2_lit".
void BlockCell::ShowFill() {
  blockImage->SetSprite(_lit ? Sprite(kHighlightSprite) : defaultSprite);
  blockImage->SetActive(!star_enabled);
  starImage->SetActive(star_enabled);
  if (star_enabled) starImage->SetSprite(StarSprite(star_index, _lit));
}

void BlockCell::SetStar(bool on, int starIndex) {
  star_enabled = on;
  star_index = starIndex;
  ShowFill();
}

void BlockCell::SetHighlightSprite(const Sprite& sprite) {
  highLightImage->SetSprite(sprite);
  highLightImage->SetActive(true);
}

void BlockCell::HideHighlightSprite() { highLightImage->SetActive(false); }

void BlockCell::ColorBlock() {
  if (_lit) return;
  _lit = true;
  glowImage->SetActive(true);
  // ShowFill would switch an image on in an empty cell, so an empty one gets the glow alone.
  if (blockImage->IsActiveSelf() || starImage->IsActiveSelf()) ShowFill();
}

void BlockCell::DecolorBlock() {
  if (!_lit) return;
  _lit = false;
  glowImage->SetActive(false);
  if (blockImage->IsActiveSelf() || starImage->IsActiveSelf()) ShowFill();
}

void BlockCell::Clear(float delay) {
  // A second call drops the first clear and begins its own delay from the start.
  _clearing.Stop();
  _clearing = ShrinkAway(delay);
}

Task<> BlockCell::ShrinkAway(float delay) {
  // A clear stopped during this wait has changed nothing: tag, fill and bombs are as they were.
  co_await WaitSeconds(delay);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  assignedSpriteTag = defaultSpriteTag;
  // The cell can hold two separate bombs, the feature's in _bomb and the counter bomb in thisBomb,
  // and each is dealt with on its own.
  if (_bomb && _bomb->isBombActive()) _bomb->diffuseBomb(false, true);
  if (thisBomb) ClearBomb();
  HideHighlightSprite();
  // Done while the fill still shows, so that the block shrinks in its own sprite and not the lit
  // one.
  DecolorBlock();
  kit::Burst(*Parent(), GlobalPosition(), kBurstColor, kBurstRadius);
  // Not awaited: the turn of 0.2 s runs beside the shrink of 0.35 s, and waiting for the longer
  // one covers both.
  UITween::LocalRotationToZ(*this, *_body, kClearTurn, kClearTurnSeconds);
  co_await UITween::LocalScale(*this, *_body, 0, kClearScaleSeconds);
  // The body is back at full size while its images are still on. No await may come before they are
  // hidden, or the block could flash up again.
  _body->SetScale(1);
  _body->SetRotation(0);
  blockImage->SetActive(false);
  starImage->SetActive(false);
  star_enabled = false;
}

void BlockCell::SetDefaultSpriteTag(std::string tag) {
  defaultSpriteTag = std::move(tag);
  // Overwrites the tag of whatever fills the cell, so this has to come before PlaceBlock, as it
  // does when the board makes its cells.
  assignedSpriteTag = defaultSpriteTag;
}

void BlockCell::PlaceBomb(int remainCounter) {
  if (thisBomb) thisBomb->Destroy();
  thisBomb = Add<block_placement::Bomb>(_blockSize);
  thisBomb->SetCounter(remainCounter);
  thisBomb->SetScale(0);
  UITween::LocalScale(*this, *thisBomb, 1, kBombScaleSeconds);
}

void BlockCell::ClearBomb() {
  // The member is emptied at once, so a bomb placed during the 0.25 s shrink is not mistaken for
  // the old one. The callback holds its own reference and tests it, as the node may be gone by
  // then.
  const Ref<block_placement::Bomb> bomb = std::exchange(thisBomb, nullptr);
  if (!bomb) return;
  UITween::LocalScale(*this, *bomb, 0, kBombScaleSeconds).OnComplete([bomb] {
    if (bomb) bomb->Destroy();
  });
}

void BlockCell::ClearBombExplicitly() {
  assignedSpriteTag = defaultSpriteTag;
  ClearBomb();
}

// Asking for the bomb creates it, so HasBomb is the call for a mere test. The feature is scaled
// from its own side to the cell's: a block half as wide as kSide gives 0.5.
BombFeature& BlockCell::Bomb() {
  if (!_bomb) {
    _bomb = Add<BombFeature>();
    _bomb->SetScale(_blockSize / BombFeature::kSide);
  }
  return *_bomb;
}

}  // namespace mm::block_placement
