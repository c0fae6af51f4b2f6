/*
 * Draws one cell in one of two roles. A plain tile shows a pipe piece while a pipe covers it and
 * nothing otherwise; a hole always shows its picture, which changes when a pipe joins it.
 * setHoleTile makes the switch and creates the parts that a plain tile lacks, so code that touches
 * them must check for a hole first. Blinking and the fill hint are ended together, and glows are
 * handed to a layer outside the tile.
 */
#include "games/pipe_connect/views/pipe_tile.h"

#include "games/pipe_connect/views/glow.h"
#include "kit/kit.h"

namespace mm::pipe_connect {
namespace {

constexpr float kPulseStep = 0.5f;
constexpr float kPulseScale = 0.8f;
constexpr int kPulses = 2;
constexpr float kLightSize = 1.9f * kCellSize;

constexpr Color kDefaultTileColor = kWhite.WithAlpha(0);
constexpr Color kDragTileColor = kWhite.WithAlpha(0.14f);
constexpr float kSelectedAlpha = 0.45f;

}  // namespace

void PipeConnect_PipeTileScript::Build() {
  _background = kit::Picture(*this, "pipe_connect/cell_tint", {.name = "Background"});
  colorPipeTile(TileColor::Default);
  _body = kit::Group(*this);
  imageRenderer = kit::Picture(*_body, "", {.active = false});
  glowObject = kit::Picture(*this, "", {.active = false});
}

void PipeConnect_PipeTileScript::setHoleTile(int color) {
  holeTile = true;
  colorIndex = color;
  // Only a hole shows its cell filled under it, so only a hole has the picture for it.
  colorTile = kit::Picture(*this, SpriteOf(color, Slot::Filled), {.active = false});
  // Just in front of the background, and so behind the hole itself.
  colorTile->SetIndexInParent(_background->IndexInParent() + 1);
  _holeLight = kit::Glow(*_body, TintOf(color), {.width = kLightSize, .active = false});
  // The light was added to the same group after the hole's picture, so the picture is moved back
  // in front.
  imageRenderer->BringToFront();
  ClearPipe();
}

void PipeConnect_PipeTileScript::Enter(float delay) { kit::PopIn(*_body, delay); }

void PipeConnect_PipeTileScript::ClearPipe() {
  glowObject->SetActive(false);
  imageRenderer->SetActive(holeTile);
  // The light and the filled picture exist only on a hole.
  if (!holeTile) return;
  imageRenderer->SetSprite(SpriteOf(colorIndex, Slot::Hole));
  setHoleGlow(false);
}

void PipeConnect_PipeTileScript::rotateSprite(Cell nextVector, Cell previousVector, int color) {
  stopBlinking();
  if (holeTile) {
    _holeLight->SetActive(false);
    colorTile->SetActive(true);
    // A hole is an end of its pipe, so one of the two steps is empty. A pipe leaving the first
    // hole by (1,0) gives (-1,0), and so does one arriving at the last hole by (-1,0). In both the
    // pipe lies on the same side, so one lookup serves both ends.
    imageRenderer->SetSprite(SpriteOf(color, JoinedHoleFor(previousVector - nextVector)));
    return;
  }
  // Kept for activateTileGlow, since a plain tile has no colour of its own.
  colorIndex = color;
  imageRenderer->SetSprite(SpriteOf(color, Slot::Filled));
  imageRenderer->SetActive(true);
  const PipePiece piece = PieceFor(previousVector, nextVector);
  glowObject->SetSprite(SpriteOf(color, piece.slot));
  glowObject->SetRotation(piece.rotation);
  glowObject->SetActive(true);
}

void PipeConnect_PipeTileScript::setHoleGlow(bool glow) {
  // Valid on a hole only; a plain tile has neither part.
  _holeLight->SetActive(glow);
  colorTile->SetActive(glow);
}

void PipeConnect_PipeTileScript::colorPipeTile(TileColor color) {
  switch (color) {
    case TileColor::Default:
      return _background->SetColor(kDefaultTileColor);
    case TileColor::Selected:
      return _background->SetColor(selectedColor.WithAlpha(kSelectedAlpha));
    case TileColor::Drag:
      return _background->SetColor(kDragTileColor);
  }
}

void PipeConnect_PipeTileScript::startBlinking() {
  // Starts from full size, with no older pulse still running on the picture.
  stopBlinking();
  Animate(*imageRenderer)
      .ScaleTo(kPulseScale, kPulseStep)
      .SetEase(Ease::Linear)
      .SetLoops(2 * kPulses, Looping::BackAndForth);
}

void PipeConnect_PipeTileScript::stopBlinking() {
  imageRenderer->KillTweens();
  // A pulse stopped midway would leave the hole small.
  imageRenderer->SetScale(1);
  // rotateSprite comes through here, so a hint goes as soon as a pipe is drawn over its cell.
  if (fillText) std::exchange(fillText, nullptr)->Destroy();
}

void PipeConnect_PipeTileScript::setFillText() {
  // A second call while the hint is up neither doubles it nor restarts its entry.
  if (fillText) return;
  fillText = kit::Group(*this, {.name = "FillHint"});
  kit::Picture(*fillText, "pipe_connect/fill_hint");
  kit::Pulse(kit::Label(*fillText, "Fill!", kit::TitleText(40), {.at = {0, -46}}), 0.14f, 0.8f);
  kit::PopIn(*fillText);
}

void PipeConnect_PipeTileScript::activateTileGlow() {
  AddGlow("kit/glow", TintOf(colorIndex), kLightSize);
}

void PipeConnect_PipeTileScript::activateTileImageGlow() {
  // A tile that shows no picture has nothing to copy into a glow.
  if (imageRenderer->IsActiveSelf()) AddGlow(imageRenderer->GetSprite(), kWhite, kCellSize);
}

void PipeConnect_PipeTileScript::AddGlow(const Sprite& picture, Color color, float width) {
  // The glow takes the tile's position but not its parent, and destroys itself when it has faded.
  Placed(_glowLayer.Add<PipeConnect_Glow>(picture), {.at = Position(), .width = width})
      .activateGlow(color);
}

}  // namespace mm::pipe_connect
