#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mm::tile_match {

class ZedorOraru_Animations;

// The bar of slots under the board, with its low-space alert.
class SlotBarView : public Node {
 public:
  static constexpr float kSlotPitch = 1.05f;
  // The bar's height at scale 1, with its rim.
  static constexpr float kHeight = 170;

  explicit SlotBarView(int slotCount) : _slotCount(slotCount) {}

  // Fits the bar to the width of a global area, at its foot, and returns the room above it.
  Rect Align(const Rect& area);
  Vec2 SlotPosition(int slot) const;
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
  Ref<Node> _alert;
  std::vector<Ref<Node>> _slots;
  Ref<ZedorOraru_Animations> slotAnims;
};

}  // namespace mm::tile_match
