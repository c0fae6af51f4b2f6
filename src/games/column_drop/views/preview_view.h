#pragma once

#include <array>

#include "engine/scene/node.h"
#include "games/column_drop/rules/preview_queue.h"

namespace mm::column_drop {

class BlockView;

// The current block, and the two after it, on a shelf above the board.
class PreviewView : public Node {
 public:
  static constexpr float kSideScale = 0.48f;
  static constexpr float kMoveSeconds = 0.225f;
  static constexpr float kScaleSeconds = 0.2f;

  // The shelf's middle and the size of a block at full scale, in global units.
  void Align(Vec2 center, float side);
  // Makes the looks and places of every slot at once.
  void Show(const PreviewQueue& queue);
  // After a drop: the previews move up by one, and a new one comes in.
  void Advance(const PreviewQueue& queue);
  // After an undo: the previews move down by one, and the current block comes back.
  void Reverse(const PreviewQueue& queue);
  // Plays the recolouring of the given slots.
  void Refresh(const PreviewQueue& queue, const std::vector<int>& slots);
  // The slot's block turns into its special.
  void Swap(const PreviewQueue& queue, int slot);
  void disableCurrentSelectedBlock();
  Vec2 SlotPosition(int slot) const;
  BlockView* Slot(int slot) const { return _slots[slot].Get(); }
  float Side() const { return _side; }

 private:
  void Build() override;
  BlockView& MakeSlot(int slot);
  void animateNextPickableObjBlocks(int slot, bool ignoreScaleAnimation);
  Vec2 LocalSlot(int slot) const;
  float ScaleOf(int slot) const;

  std::array<Ref<BlockView>, PreviewQueue::kSlots> _slots;
  Ref<Node> _shelf;
  float _side = 100;
};

}  // namespace mm::column_drop
