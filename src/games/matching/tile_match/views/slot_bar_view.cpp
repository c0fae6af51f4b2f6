/*
 * Builds the bar from pictures and slots, and turns slot numbers into places on the canvas for the
 * tiles that sit there. Measures are kept in tiles and multiplied by kTileSide, so the bar's width
 * follows from the slot count. The alert is a pair of nodes switched together, and the first of
 * them holds its state. Build() fills the lists that the other methods read, so it has to run
 * before them.
 */
#include "games/matching/tile_match/views/slot_bar_view.h"

#include <algorithm>

#include "games/matching/tile_match/views/animations.h"
#include "games/matching/tile_match/views/tile_art.h"
#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm::tile_match {
namespace {

// Under the board's tiles, and above the dark layer while the booster overlay is up.
constexpr int kBarOrder = -2;
// Below 210, where tile_view.cpp starts its front orders, so raised tiles still draw over the
// raised bar.
constexpr int kBarFrontOrder = 205;
constexpr float kAlertPulse = 0.04f;
constexpr float kAlertPulseSeconds = 0.6f;
constexpr Vec2 kSignSize{110, 70};

}  // namespace

void SlotBarView::Build() {
  SetSize({Width(), kHeight});
  kit::Picture(*this, "tile_match/slot_bar", {.width = Width(), .height = kHeight});
  for (int slot = 0; slot < _slotCount; ++slot) {
    // With 7 slots FirstSlotX() is -3.15, so slot 0 lies at -378 and slot 3 at 0.
    const float x = (FirstSlotX() + slot * kSlotPitch) * kTileSide;
    _slots.emplace_back(
        kit::Picture(*this, "tile_match/slot", {.at = {x, 4}, .width = kTileSide * 0.98f}));
  }
  alertObjects.emplace_back(
      kit::Picture(*this, "tile_match/alert_sign",
                   {.width = kSignSize.x, .height = kSignSize.y, .active = false}));
  alertObjects.emplace_back(kit::Picture(
      *this, "tile_match/alert", {.width = Width() + 16, .height = kHeight + 16, .active = false}));
  for (const Ref<Node>& alert : alertObjects) {
    kit::Pulse(*alert, kAlertPulse, kAlertPulseSeconds);
  }
  slotAnims = Make<ZedorOraru_Animations>(*this);
  SetFront(false);
}

float SlotBarView::Width() const {
  // With 7 slots: (6 * 1.05 + 1 + 0.6) * 120 = 948.
  return ((_slotCount - 1) * kSlotPitch + 1 + 2 * kSidePadding) * kTileSide;
}

void SlotBarView::PlaceAlertSign(float y) {
  alertObjects.front()->SetGlobalPosition({GlobalPosition().x, y});
}

Vec2 SlotBarView::SlotPosition(int slot) const {
  // A number past either end gives the nearest end slot; the clamp needs a bar of at least one
  // slot.
  return _slots[std::clamp(slot, 0, _slotCount - 1)]->GlobalPosition();
}

float SlotBarView::TileScale() const { return GlobalScale().x * 0.9f; }

void SlotBarView::activateAlertObjects(bool setTo) {
  // Without this return a repeated call would play the pop-in again on an alert that is already
  // up.
  if (IsAlertShown() == setTo) return;
  for (const Ref<Node>& alert : alertObjects) {
    alert->SetActive(setTo);
    if (setTo) kit::PopIn(*alert);
  }
}

bool SlotBarView::IsAlertShown() const { return alertObjects.front()->IsActiveSelf(); }

void SlotBarView::SetFront(bool front) {
  SetSortOrder(front ? game_order::Front(kBarFrontOrder) : game_order::Board(kBarOrder));
}

}  // namespace mm::tile_match
