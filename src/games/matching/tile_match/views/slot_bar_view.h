#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mm::tile_match {

class ZedorOraru_Animations;

// The bar of slots under the board, with its low-space alert: a sign over the bar and a glow
// around it.
class SlotBarView : public Node {
 public:
  // The slots' pitch, in tiles.
  static constexpr float kSlotPitch = 1.05f;
  // The room around the slots inside the bar's rim, in tiles.
  static constexpr float kSidePadding = 0.3f;
  // The bar's height at scale 1, with its rim.
  static constexpr float kHeight = 170;

  explicit SlotBarView(int slotCount) : _slotCount(slotCount) {}

  // Slot 0's middle from the bar's, in tiles.
  float FirstSlotX() const { return -(_slotCount - 1) / 2.f * kSlotPitch; }
  Vec2 SlotPosition(int slot) const;
  // The alert's sign stands at this height of the canvas, over the bar's middle.
  void PlaceAlertSign(float y);
  // The scale of a tile that sits in a slot.
  float TileScale() const;
  // Shows or hides the alert; nothing when it already is so.
  void activateAlertObjects(bool setTo);
  bool IsAlertShown() const;
  // Above the booster overlay's dark layer, or back.
  void SetFront(bool front);
  ZedorOraru_Animations& Animations() const { return *slotAnims; }

 private:
  void Build() override;
  float Width() const;

  const int _slotCount;
  // The sign first: whether it shows decides whether the alert shows.
  std::vector<Ref<Node>> alertObjects;
  std::vector<Ref<Node>> _slots;
  Ref<ZedorOraru_Animations> slotAnims;
};

}  // namespace mm::tile_match
