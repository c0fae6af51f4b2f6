/*
 * Keeps the slots stocked with pieces and judges whether the board still has room for them. A
 * slot's blockShape is the state that the methods share: null means the slot is empty and may be
 * filled. A placement schedules the refill and the save; the refill in turn schedules the check
 * that dims pieces and may report a loss. Nothing is refilled or reported as lost once the rules
 * say that the level is finished.
 */
#include <fmt/format.h>

#include <array>

#include "games/block_placement/audio_controller.h"
#include "games/block_placement/level_manager.h"
#include "games/block_placement/views/block_shape.h"
#include "games/block_placement/views/board_view.h"

namespace mm::block_placement {
namespace {

// A fresh set slides in at once from far off; a refill comes from nearer, with a sound.
constexpr float kFillStartX = 2500;
constexpr float kFillSeconds = 0.01f;
constexpr float kRefillStartX = 1000;
constexpr float kRefillSeconds = 0.3f;
constexpr float kRefillDelay = 0.1f;
constexpr float kUpdateDelay = 0.1f;
// Counts from the refill, whose slide ends after 0.1 + 0.3 = 0.4 s. At 0.5 s the new piece has
// come to rest before it can be dimmed or a loss reported.
constexpr float kCheckDelay = 0.5f;
constexpr float kSaveDelay = 1;
constexpr float kDimmedAlpha = 0.5f;
constexpr Vec2 kSlotPadding{30, 30};
// An offered turn is a quarter turn counter-clockwise, as the saved degrees count them.
constexpr float kDegreesPerTurn = 90;

// Neighbouring shapes differ in lightness as well as in hue.
constexpr std::array kShapeColors{"red",  "cyan",   "purple", "yellow",
                                  "blue", "orange", "green",  "pink"};

Sprite SpriteOfShape(int shapeIndex) {
  return fmt::format("block_placement/block_{}",
                     kShapeColors[static_cast<size_t>(shapeIndex) % kShapeColors.size()]);
}

// The advanced shapes take the colours from the other end, so that the first of them differs from
// the first standard ones.
Sprite SpriteOfAdvancedShape(int shapeIndex) {
  // Index 0 gives 7, pink, and index 7 gives red. Index 8 gives −1, which the cast in
  // SpriteOfShape wraps to the top of size_t; modulo 8 that is 7, pink again. This holds because
  // the number of colours is a power of two.
  return SpriteOfShape(static_cast<int>(kShapeColors.size()) - 1 - shapeIndex);
}

}  // namespace

// Occupied slots are passed over, so pieces already on offer stay as they are.
void RarizOrud_LevelManager::FillAllShapeContainers() {
  if (rules.level_finished()) return;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (!slots[static_cast<size_t>(slot)]->blockShape) {
      FillShapeInContainer(slot, kFillStartX, kFillSeconds, 0);
    }
  }
}

// Does not look for a piece already in the slot; its callers here pass slots they found empty. The
// piece is drawn against the board as it stands now, so any change to the board has to come before
// this call.
void RarizOrud_LevelManager::FillShapeInContainer(int slot, float startX, float seconds,
                                                  float delay) {
  ShapeContainer& container = *slots[static_cast<size_t>(slot)];
  const Orvane::OfferedShape offered =
      supply.GetBlockShape(rules.board(), currentModeSettings.allowRotation);
  const Sprite sprite = offered.isAdvanceShape ? SpriteOfAdvancedShape(offered.shapeIndex)
                                               : SpriteOfShape(offered.shapeIndex);
  BlockShape& shape =
      container.Add<BlockShape>(offered.shapeIndex, offered.shape, sprite,
                                static_cast<Orvane::ShapeSlot>(slot), currentModeSettings.blockSize,
                                currentModeSettings.blockSpace, container.Size() - kSlotPadding);
  shape.isAdvanceShape = offered.isAdvanceShape;
  // The supply counts turns, the piece stores degrees: 3 turns become 270.
  shape.shapeRotation = kDegreesPerTurn * static_cast<float>(offered.rotation);
  shape.spriteTag = offered.spriteTag;
  shape.SetName(offered.isAdvanceShape ? offered.name : fmt::format("Shape{}", offered.shapeIndex));
  shape.SetScale(shape.RestScale(currentModeSettings.shapeInactiveSize));
  shape.SetPosition({startX, 0});
  Animate(shape).MoveTo({0, 0}, seconds).SetDelay(delay).SetEase(Ease::OutCubic);
  // From here on the slot counts as occupied, even while the piece is still sliding in.
  container.blockShape = shape;
}

void RarizOrud_LevelManager::OnShapePlaced() {
  After(kUpdateDelay, [this] { UpdateShapeContainers(); });
  // Called at every placement, since its answer says whether a counter bomb is due now. The bomb
  // is asked for at once, ahead of the delayed refill.
  if (supply.CountPlacement(currentModeSettings.addBombs, addBombAfterMoves())) {
    PlaceBombAtRandomPlace();
  }
  // One second falls after the refill at 0.1 s and the check at about 0.6 s, so the save runs when
  // both have been done.
  After(kSaveDelay, [this] { SaveProgress(); });
}

// Refills one slot per placement, with sound and slide. `empty` counts the slots found empty
// before any refill, so if it reaches kSlots the whole set was used up, and FillAllShapeContainers
// supplies the slots after the first.
void RarizOrud_LevelManager::UpdateShapeContainers() {
  int empty = 0;
  for (int slot = 0; slot < kSlots; ++slot) {
    if (slots[static_cast<size_t>(slot)]->blockShape) continue;
    if (empty++ == 0 && !rules.level_finished()) {
      Get<AudioController>().PlayMiscSFX(AudioController::Misc::SlotFilled);
      FillShapeInContainer(slot, kRefillStartX, kRefillSeconds, kRefillDelay);
    }
  }
  if (empty == kSlots) FillAllShapeContainers();
  After(kCheckDelay, [this] { CheckAllShapesCanbePlaced(); });
}

void RarizOrud_LevelManager::ResetAllShapes() {
  for (const Ref<ShapeContainer>& slot : slots) {
    // The slot is set to null before the piece is destroyed; otherwise FillAllShapeContainers
    // would see it as occupied and leave it unfilled.
    if (const Ref<BlockShape> shape = std::exchange(slot->blockShape, nullptr)) shape->Destroy();
  }
  FillAllShapeContainers();
}

// Goes through all slots even after a fit, because each piece needs its own alpha, which also
// brightens pieces that fit again. With no piece on offer the result is false.
bool RarizOrud_LevelManager::CheckBlockShapeCanPlaced() {
  bool anyFits = false;
  for (const Ref<ShapeContainer>& slot : slots) {
    if (!slot->blockShape) continue;
    const bool fits = Orvane::CheckShapeCanbePlaced(rules.board(), slot->blockShape->shape,
                                                    currentModeSettings.allowRotation);
    slot->blockShape->SetAlpha(fits ? 1 : kDimmedAlpha);
    anyFits = anyFits || fits;
  }
  return anyFits;
}

void RarizOrud_LevelManager::CheckAllShapesCanbePlaced() {
  // The finished test comes first, so after the end the pieces are not dimmed either.
  if (rules.level_finished() || CheckBlockShapeCanPlaced()) return;
  ReportLoss(FailMode::OutOfSpace);
}

Task<> RarizOrud_LevelManager::WaitCheckPlacement(float timeWait, bool losesWhenNoneFits) {
  co_await WaitSeconds(timeWait);
  if (losesWhenNoneFits) {
    CheckAllShapesCanbePlaced();
  } else {
    CheckBlockShapeCanPlaced();
  }
}

// Empty slots are skipped, so a position in the result is not a slot number.
std::vector<Orvane::Shape> RarizOrud_LevelManager::OfferedShapes() const {
  std::vector<Orvane::Shape> shapes;
  for (const Ref<ShapeContainer>& slot : slots) {
    if (slot->blockShape) shapes.push_back(slot->blockShape->shape);
  }
  return shapes;
}

}  // namespace mm::block_placement
