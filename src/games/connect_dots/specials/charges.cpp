/*
 * Keeps the charges that lie over the dots and raises them as dots are collected. CheckCharge
 * changes the levels first, and UpdateChargeAnimation shows them later and starts one explosion
 * for the charges that are full. In between, the transition list names the charges to animate, and
 * a hold on the board is kept if one of them has filled up. Colours are read from the dot on the
 * cell, so they have to be set again after the dots have moved.
 */
#include "games/connect_dots/specials/charges.h"

#include <algorithm>
#include <array>

#include "games/connect_dots/rules/selection.h"
#include "games/connect_dots/sound_manager.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/charge_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/tile_art.h"
#include "platform/lists.h"

namespace mm::connect_dots {
namespace {

constexpr float kPlacementDelay = 0.5f;
constexpr int MaxCharge = DuvireDizo_Charge::MaxCharge;

using Sounds = DuvireDizo_SoundManager;
// By the stage that the chain raises the charge from.
constexpr std::array kChargeSounds{
    &Sounds::PlayCharge_TileCharge_1SFX, &Sounds::PlayCharge_TileCharge_2SFX,
    &Sounds::PlayCharge_TileCharge_3SFX, &Sounds::PlayCharge_TileCharge_4SFX};

// A charge at (2, 5) counts when (2, 3) or (2, 5) is collected, but not for (2, 6) or for another
// column.
bool LosesItsDot(Cell charge, const Cells& collected) {
  return std::ranges::any_of(collected,
                             [&](Cell cell) { return cell.x == charge.x && cell.y <= charge.y; });
}

}  // namespace

// The cells are taken by value because the coroutine still needs them after the delay.
Task<> Charges::InitCharge(Cells positions) {
  co_await WaitSeconds(kPlacementDelay);
  for (const Cell cell : positions) {
    // A cell that holds no dot by then gets no charge.
    if (_level.board.DotAt(cell)) Place(cell);
  }
}

void Charges::Place(Cell cell) {
  BoardView& view = *_level.view;
  auto& charge =
      Placed(view.Overlays().Add<DuvireDizo_Charge>(cell), {.at = view.PositionOf(cell)});
  ChargeList.emplace_back(charge);
  Set_Charge_Color(charge);
}

Cells Charges::Positions() const {
  Cells cells;
  for (const Ref<DuvireDizo_Charge>& charge : ChargeList) {
    cells.push_back(charge->Pos);
  }
  return cells;
}

void Charges::CheckCharge(const Selection& selection) {
  // Emptied as it is read, so that a booster's cells count in one collection only.
  const Cells boosterHits = std::exchange(RocketChargeList, {});
  for (const Ref<DuvireDizo_Charge>& charge : ChargeList) {
    const bool chained = Has(selection.DotList, charge->Pos);
    const bool hit = chained || Has(selection.reaction.crossedDots, charge->Pos) ||
                     Has(boosterHits, charge->Pos);
    // A charge that was not hit is noted too when its dot is about to change, though its level
    // stays the same.
    if (hit || LosesItsDot(charge->Pos, selection.chosen)) ChargeTransitionList.push_back(charge);
    // A full charge is about to explode and must not rise further; the sound table has no entry
    // for it either.
    if (!hit || charge->State == MaxCharge) continue;

    Sounds& sounds = *_level.soundManager;
    // The sound is picked before the level goes up: a charge at 0 plays the first one. Hits by
    // firecrackers and boosters raise the charge without this sound.
    if (chained) (sounds.*kChargeSounds.at(charge->State))();
    ++charge->State;
    // Keeps the board locked from the moment of filling until the explosion has its own hold.
    if (charge->State == MaxCharge) _full = _level.locks.EverythingLock.Take();
  }
}

void Charges::TriggerTransitions(const std::string& trigger) {
  for (const Ref<DuvireDizo_Charge>& charge : ChargeTransitionList) {
    if (charge) charge->SetTrigger(trigger);
  }
}

void Charges::PutOnTop() {
  for (const Ref<DuvireDizo_Charge>& charge : ChargeList) {
    if (charge) charge->PutOnTop();
  }
}

void Charges::ResetToOriginalSettings() {
  for (const Ref<DuvireDizo_Charge>& charge : ChargeList) {
    if (charge) charge->ResetToOriginalSettings();
  }
}

void Charges::SetChargeColor() {
  for (const Ref<DuvireDizo_Charge>& charge : ChargeList) {
    Set_Charge_Color(*charge);
  }
}

void Charges::Set_Charge_Color(DuvireDizo_Charge& charge) {
  const Dot* dot = _level.board.DotAt(charge.Pos);
  // TileScale refers to the view of the dot now on the cell, so it must follow when another dot
  // takes the place. Over an empty cell it is cleared and the charge keeps its last colour.
  charge.TileScale = dot ? &ViewOf(*dot) : nullptr;
  if (dot) charge.SetColor(get_color_from_id(dot->match_index), dot->match_index);
}

void Charges::UpdateChargeAnimation() {
  ChargeTransitionList.clear();
  ChargeRefs full;
  for (const Ref<DuvireDizo_Charge>& charge : ChargeList) {
    if (charge->State == charge->NewState) continue;
    charge->ShowState();
    if (charge->State == MaxCharge) full.push_back(charge);
  }
  // Explode takes its hold on EverythingLock before its first wait, so it has to start before
  // _full is released, or the board would be unlocked for a moment.
  if (!full.empty()) Explode(full);
  // The explosion holds the board from here until the charges come back.
  _full.Release();
}

void Charges::AlmostFillAll() {
  for (const Ref<DuvireDizo_Charge>& charge : ChargeList) {
    // A full charge must not be lowered, since its explosion is due or already running.
    if (charge->State == MaxCharge) continue;
    charge->State = MaxCharge - 1;
    charge->ShowState();
  }
}

}  // namespace mm::connect_dots
