/*
 * Moves gift boxes from one wrapping step to the next and bursts those that reach the last.
 * CheckForGifts writes the steps that the chain itself causes, while firecracker and charge hits
 * wait in two queues until HandleGiftBoxLogicAndAnimation merges them. That coroutine starts the
 * animations, waits once for the longest, then plays the sounds and explodes the opened boxes.
 * MulticolorDots holds the picks that the boxes opening in one step share.
 */
#include "games/connect_dots/specials/gift_boxes.h"

#include <algorithm>
#include <array>

#include "games/connect_dots/play/move_resolution.h"
#include "games/connect_dots/rules/hits/fixture_hits.h"
#include "games/connect_dots/rules/random_cells.h"
#include "games/connect_dots/sound_manager.h"
#include "games/connect_dots/specials/charges.h"
#include "games/connect_dots/specials/multicolor_dots.h"
#include "games/connect_dots/views/board_effects.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/gift_box_view.h"
#include "games/connect_dots/views/tile_art.h"
#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

constexpr float kOpenSeconds = 1.95f;

using Sounds = DuvireDizo_SoundManager;
// By the step that a box reaches, from the second to the fifth.
constexpr std::array kStepSounds{
    &Sounds::PlayGiftBox_RemoveLayer1SFX, &Sounds::PlayGiftBox_RemoveLayer2SFX,
    &Sounds::PlayGiftBox_RemoveLayer3SFX, &Sounds::PlayGiftBox_MultiColorTransformSFX};
// A box that skips steps has more wrapping to shed.
constexpr float kOpenAtOnceSeconds = 2.35f;
// A charge's blast never opens a box.
constexpr int kLastStepForCharge = 3;

}  // namespace

Dots GiftBoxes::CheckForGifts(const Selection& selection) {
  // Only queued here: if the chain also touches the box, it is already in the list when the queue
  // is read, and does not gain a second step.
  for (Dot* box : selection.reaction.giftBoxes) {
    HitByFirecracker(*box);
  }
  Dots touched;
  for (const auto [box, step] : FindGiftHits(_level.board, selection)) {
    box->giftSteps = step;
    touched.push_back(box);
  }
  return touched;
}

bool GiftBoxes::NeedUpdating(const Dots& touched) const {
  return !touched.empty() || !GiftBoxHitFromFireCracker.empty() || !GiftBoxEffectsByCharge.empty();
}

Task<> GiftBoxes::HandleGiftBoxLogicAndAnimation(Dots giftBoxListToUpdate) {
  HandGiftBoxWithFireCrackers(giftBoxListToUpdate);
  HandGiftBoxWithCharge(giftBoxListToUpdate);
  // Must come before the animations, which add their picks, and only once, so that two boxes
  // opening together do not aim at the same dot.
  _level.multicolor->ForgetPicks();

  float longest = 0;
  for (Dot* box : giftBoxListToUpdate) {
    longest = std::max(longest, GiftBoxAnimation(*box));
  }
  co_await WaitSeconds(longest);

  for (Dot* box : giftBoxListToUpdate) {
    const int step = std::clamp(box->giftSteps, kGiftClosedStep + 1, kGiftOpenStep);
    Sounds& sounds = *_level.soundManager;
    (sounds.*kStepSounds.at(step - kGiftClosedStep - 1))();
    if (box->giftSteps >= kGiftOpenStep) ExplodeGiftBox(*box);
  }
}

void GiftBoxes::HandGiftBoxWithFireCrackers(Dots& updated) {
  // Emptying the queue as it is read keeps a hit from counting again in the next move. Two hits on
  // one box still give one step.
  for (Dot* box : std::exchange(GiftBoxHitFromFireCracker, {})) {
    if (AddOnce(updated, box)) ++box->giftSteps;
  }
}

void GiftBoxes::HandGiftBoxWithCharge(Dots& updated) {
  for (Dot* box : std::exchange(GiftBoxEffectsByCharge, {})) {
    // The step is tested first: a box at 3 goes to 4, while one at 4 is not added and so does not
    // animate on account of the charge.
    if (box->giftSteps <= kLastStepForCharge && AddOnce(updated, box)) ++box->giftSteps;
  }
}

float GiftBoxes::GiftBoxAnimation(Dot& box) {
  GiftBoxView& look = *ViewOf(box).GiftBoxAppearance;
  // Stores the new step as the previous one while reading the old. A box that went from 3 to 5
  // gives 2, and so the longer opening.
  const int stepsTaken = box.giftSteps - std::exchange(box.giftStepsPrevious, box.giftSteps);
  if (box.giftSteps < kGiftOpenStep) {
    look.PlayAmount(box.giftSteps);
    return 0;
  }

  const Cell from = box.location_on_map;
  Dots targets = _level.multicolor->PickRandomTilesForColorful();
  // Nearest dots come first, and the cell settles equal distances.
  std::ranges::sort(targets, {}, [from](const Dot* dot) {
    return std::pair(glm::length(ToVec(dot->location_on_map - from)), dot->location_on_map);
  });
  // A short list is padded with null, which LaunchBottle takes as a bottle without a target.
  targets.resize(GiftBoxView::kBottles);

  const float seconds = stepsTaken > 1 ? kOpenAtOnceSeconds : kOpenSeconds;
  _level.soundManager->PlayGiftBox_OpenBoxSFX();
  look.Open(seconds, {this, [=, this](int bottle) { LaunchBottle(from, targets[bottle]); }});
  return seconds;
}

void GiftBoxes::LaunchBottle(Cell from, Dot* target) {
  BoardView& view = *_level.view;
  const Callback<Dot&> turn{this,
                            [this](Dot& dot) { _level.multicolor->TurnTileIntoMultiColor(dot); }};
  auto& bottle = Placed(view.Effects().Add<ColorfulFlyingTileTween>(*_level.soundManager, turn),
                        {.at = view.PositionOf(from)});
  bottle.SetPos();
  if (target) bottle.SetGiftBoxTileTarget(view.GlobalPositionOf(target->location_on_map), target);
  bottle.LaunchBottle();
}

void GiftBoxes::ExplodeGiftBox(Dot& box) {
  _level.moves->destroyDot(box);
  _level.view->Effects().Confetti(ViewOf(box).Position());
  // The picked cells are barred to the new box, so it cannot replace a dot that is due to turn.
  // The next call turns the picks of all boxes opened in this step, not just this one's.
  ChangeToGift();
  _level.multicolor->SetRandomMulticolorTiles();
  _level.Haptic(HAPTIC_TYPE::HEAVY);
  _level.board.RemoveGiftBox(box);
}

void GiftBoxes::ChangeToGift() {
  Cells taken = _level.charges->Positions();
  for (const Cell picked : _level.multicolor->PickedCells()) {
    taken.push_back(picked);
  }
  if (Dot* dot = PickGiftBoxPlace(_level.board, _level.rng, taken)) {
    _level.view->Effects().BurstDot(*dot, ViewOf(*dot).Position());
    _level.board.MakeFixture(*dot, EnumTileType::GiftBox);
    ViewOf(*dot).setSprites();
  }
  _level.soundManager->PlayGiftBox_NewAppearSFX();
}

void GiftBoxes::SyncGiftBoxAnimation() {
  for (const Dot* box : _level.board.GiftList) {
    ViewOf(*box).GiftBoxAppearance->Resync();
  }
}

}  // namespace mm::connect_dots
