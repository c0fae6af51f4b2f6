#include "games/matching/tile_match/views/slot_bar_view.h"

#include <algorithm>

#include "games/matching/tile_match/views/animations.h"
#include "games/matching/tile_match/views/tile_art.h"
#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm::tile_match {
namespace {

// The room around the slots inside the bar, in tiles.
constexpr float kSidePadding = 0.45f;
constexpr float kMostScale = 1.05f;
// Under the board's tiles, and above the dark layer while the booster overlay is up.
constexpr int kBarOrder = -2;
constexpr int kBarFrontOrder = 205;
constexpr float kAlertPulse = 0.04f;

}  // namespace

void SlotBarView::Build() {
  SetSize({Width(), kHeight});
  kit::Picture(*this, "tile_match/slot_bar", {.width = Width(), .height = kHeight});
  for (int slot = 0; slot < _slotCount; ++slot) {
    const float x = (slot - (_slotCount - 1) / 2.f) * kSlotPitch * kTileSide;
    _slots.emplace_back(
        kit::Picture(*this, "tile_match/slot", {.at = {x, 4}, .width = kTileSide * 0.98f}));
  }
  _alert = kit::Picture(*this, "tile_match/alert",
                        {.width = Width() + 16, .height = kHeight + 16, .active = false});
  kit::Pulse(*_alert, kAlertPulse, 0.6f);
  slotAnims = Make<ZedorOraru_Animations>(*this);
  SetFront(false);
}

float SlotBarView::Width() const {
  return ((_slotCount - 1) * kSlotPitch + 1 + 2 * kSidePadding) * kTileSide;
}

Rect SlotBarView::Align(const Rect& area) {
  const float scale = std::min(kMostScale, area.Size().x / Width());
  SetScale(scale);
  const float height = kHeight * scale;
  SetGlobalPosition({area.Center().x, area.min.y + height / 2});
  Rect above = area;
  above.min.y += height;
  return above;
}

Vec2 SlotBarView::SlotPosition(int slot) const {
  return _slots[std::clamp(slot, 0, _slotCount - 1)]->GlobalPosition();
}

float SlotBarView::TileScale() const { return GlobalScale().x * 0.9f; }

void SlotBarView::activateAlertObjects(bool setTo) {
  if (_alert->IsActiveSelf() == setTo) return;
  _alert->SetActive(setTo);
  if (setTo) kit::PopIn(*_alert);
}

bool SlotBarView::IsAlertShown() const { return _alert->IsActiveSelf(); }

void SlotBarView::SetFront(bool front) {
  SetSortOrder(front ? game_order::Front(kBarFrontOrder) : game_order::Board(kBarOrder));
}

}  // namespace mm::tile_match
