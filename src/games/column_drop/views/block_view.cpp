/*
 * Draws one block as layers: a body with the sprite, then glass, nails and a bomb. Show compares
 * the block with what is on the screen and changes the layers to match, and ShowPreview takes the
 * same path with a block that has just a colour and a mode. Clips move the body alone, so the node
 * itself stays free for its owner to place and scale.
 */
#include "games/column_drop/views/block_view.h"

#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "games/column_drop/views/block_art.h"
#include "games/common/glass_overlay.h"
#include "hosting/features/bomb_feature.h"
#include "kit/basics.h"

namespace mm::column_drop {
namespace {

constexpr float kBombShare = 0.62f;
constexpr float kNailShare = 1.02f;

}  // namespace

void BlockView::Build() {
  SetSize(Vec2(_side));
  _body = kit::Group(*this);
  _sprite = kit::Picture(*_body, "", {.width = _side, .height = _side, .active = false});
  _glass = Add<GlassOverlay>(_side);
  _bomb = Add<BombFeature>();
  _bomb->SetScale(_side * kBombShare / BombFeature::kSide);
  _bomb->SetPosition(Vec2(_side * 0.18f, -_side * 0.16f));
  _animator = Make<Animator>();
  DefineClips();
}

void BlockView::Show(const Block& block) {
  const std::string sprite = SpriteOf(block.state, block.mode, block.isLinked());
  _sprite->SetActive(!sprite.empty());
  if (!sprite.empty()) _sprite->SetSprite(sprite);
  const Preview shown{block.state, block.mode};
  // The idle clip starts only when the colour or mode has changed, so showing the same block again
  // doesn't cut off a clip that is running.
  if (std::exchange(_shown, shown) != shown && !block.IsEmpty()) PlayIdle(block.mode);
  _glass->SetLayers(block.glassAmount, true);
  const bool nailed = block.nails && !block.IsEmpty();
  // The nails are made when first needed, then only switched on and off. Their index puts them
  // right above the glass and below the bomb.
  if (nailed && !_nails) {
    _nails = kit::Picture(*this, "column_drop/nails", {.width = _side * kNailShare});
    _nails->SetIndexInParent(_glass->IndexInParent() + 1);
  }
  if (_nails) _nails->SetActive(nailed);
  ShowBomb(block.bombAmount);
}

void BlockView::ShowPreview(Preview preview) {
  Block block;
  block.state = preview.state;
  block.mode = preview.mode;
  Show(block);
}

void BlockView::ShowBomb(int amount) {
  // After CountDownBomb the view may already have the new number; the same amount then changes
  // nothing here.
  if (amount == _bomb->getBombAmount()) return;
  if (amount > 0) {
    _bomb->setBombAmount(amount, true);
  } else if (amount == kNoBomb && _bomb->isBombActive() && _bomb->getBombAmount() != 0) {
    _bomb->diffuseBomb(true, false);
  }
}

void BlockView::CountDownBomb() {
  if (_bomb->hasBombAmount()) _bomb->decreaseBombAmount(1);
}

void BlockView::Play(const std::string& state) { _animator->Play(state); }

void BlockView::PlayIdle(MODE mode) {
  if (IsSpecial(mode) || mode == MODE::JOKER) {
    _animator->Play("vozozIdur_Block_special_idle");
  } else {
    _animator->Play("vozozIdur_Block_idle");
  }
}

}  // namespace mm::column_drop
