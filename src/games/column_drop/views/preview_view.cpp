/*
 * Shows the preview queue as a row of BlockViews on a shelf, with `_slots` matching the queue's
 * slots index by index. The queue changes first and is then passed in: Show places everything at
 * once, Advance slides the views up after a drop, and Reverse slides them back after an undo.
 * Align has to come before these, because new views are built with its side.
 */
#include "games/column_drop/views/preview_view.h"

#include "games/column_drop/views/block_view.h"
#include "kit/kit.h"

namespace mm::column_drop {
namespace {

constexpr float kShelfWidth = 3.2f;
constexpr float kShelfHeight = 1.3f;
// From the middle of the current block, in its sides.
constexpr float kFirstOffset = 1.05f;
constexpr float kSecondOffset = 1.65f;

}  // namespace

void PreviewView::Build() { _shelf = kit::Picture(*this, "column_drop/preview_shelf"); }

void PreviewView::Align(Vec2 center, float side) {
  _side = side;
  SetGlobalPosition(center);
  _shelf->SetSize({side * kShelfWidth, side * kShelfHeight});
  _shelf->SetPosition({side * 0.55f, 0});
  for (int i = 0; i < PreviewQueue::kSlots; ++i) {
    if (!_slots[i]) continue;
    _slots[i]->SetPosition(LocalSlot(i));
    _slots[i]->SetScale({-ScaleOf(i), ScaleOf(i)});
  }
}

// With a side of 100 the slots stand at 0, 105 and 165.
Vec2 PreviewView::LocalSlot(int slot) const {
  switch (slot) {
    case 0:
      return {0, 0};
    case 1:
      return {_side * kFirstOffset, 0};
    default:
      return {_side * kSecondOffset, 0};
  }
}

// The previews are drawn mirrored, as the falling block is seen from behind.
float PreviewView::ScaleOf(int slot) const { return slot == 0 ? 1 : kSideScale; }

Vec2 PreviewView::SlotPosition(int slot) const { return ToGlobal(LocalSlot(slot)); }

BlockView& PreviewView::MakeSlot(int slot) {
  auto& view = Placed(Add<BlockView>(_side), {.at = LocalSlot(slot)});
  view.SetTag("Block");
  _slots[slot] = view;
  return view;
}

void PreviewView::Show(const PreviewQueue& queue) {
  for (int i = 0; i < PreviewQueue::kSlots; ++i) {
    if (!queue.slots[i]) {
      // The reference is cleared as the view is destroyed, so the next pass sees an empty slot and
      // makes a new view.
      if (_slots[i]) std::exchange(_slots[i], nullptr)->Destroy();
      continue;
    }
    BlockView& view = _slots[i] ? *_slots[i] : MakeSlot(i);
    view.ShowPreview(*queue.slots[i]);
    // Slot 3 waits unseen, at scale 0, in the place of slot 1.
    view.SetPosition(i == 3 ? LocalSlot(1) : LocalSlot(i));
    const float scale = i == 3 ? 0 : ScaleOf(i);
    view.SetScale({-scale, scale});
  }
}

// The slot must hold a view. Slot 2 grows out from behind slot 1, and slot 3 is only hidden. With
// `ignoreScaleAnimation` slot 0 gets its full size at once and is not moved, which leaves the move
// to the caller.
void PreviewView::animateNextPickableObjBlocks(int slot, bool ignoreScaleAnimation) {
  BlockView& view = *_slots[slot];
  const float scale = slot == 3 ? 0 : ScaleOf(slot);
  if (slot == 2) {
    view.SetScale({0, 0});
    view.SetPosition(LocalSlot(1));
  }
  if (slot == 3) {
    view.SetScale({0, 0});
    view.SetPosition(LocalSlot(1));
    return;
  }
  if (slot == 0 && ignoreScaleAnimation) {
    view.SetScale({-scale, scale});
    return;
  }
  Animate(view).MoveTo(LocalSlot(slot), kMoveSeconds).SetEase(Ease::OutSine);
  Animate(view).ScaleTo(Vec2(-scale, scale), kScaleSeconds).SetEase(Ease::OutSine);
}

void PreviewView::Advance(const PreviewQueue& queue) {
  if (_slots[0]) std::exchange(_slots[0], nullptr)->Destroy();
  // Views are handed down, not rebuilt, so each one slides from where it stands. Slot 3 ends up
  // empty.
  for (int i = 0; i + 1 < PreviewQueue::kSlots; ++i) {
    _slots[i] = std::exchange(_slots[i + 1], nullptr);
  }
  for (int i = 0; i < PreviewQueue::kShownSlots; ++i) {
    if (!queue.slots[i]) continue;
    BlockView& view = _slots[i] ? *_slots[i] : MakeSlot(i);
    view.ShowPreview(*queue.slots[i]);
    animateNextPickableObjBlocks(i, false);
  }
}

void PreviewView::Reverse(const PreviewQueue& queue) {
  if (_slots[3]) std::exchange(_slots[3], nullptr)->Destroy();
  // Runs from the end, so each view leaves its slot before another one enters it.
  for (int i = PreviewQueue::kSlots - 1; i > 0; --i) {
    _slots[i] = std::exchange(_slots[i - 1], nullptr);
  }
  BlockView& current = MakeSlot(0);
  // The returning block starts in the place of slot 1; the loop sets only its scale, and the move
  // at the end slides it to the front.
  current.SetPosition(LocalSlot(1));
  for (int i = 0; i < PreviewQueue::kSlots; ++i) {
    if (!_slots[i]) continue;
    if (queue.slots[i]) _slots[i]->ShowPreview(*queue.slots[i]);
    _slots[i]->Play("vozozIdur_Block_idle");
    animateNextPickableObjBlocks(i, i == 0);
  }
  Animate(current).MoveTo(LocalSlot(0), kMoveSeconds).SetEase(Ease::OutSine);
}

void PreviewView::Refresh(const PreviewQueue& queue, const std::vector<int>& slots) {
  for (const int slot : slots) {
    if (!_slots[slot] || !queue.slots[slot]) continue;
    _slots[slot]->ShowPreview(*queue.slots[slot]);
    // Played after ShowPreview, which may start an idle clip of its own for the new colour.
    _slots[slot]->Play("vozozIdur_Block_change");
  }
}

void PreviewView::Swap(const PreviewQueue& queue, int slot) {
  if (!_slots[slot] || !queue.slots[slot]) return;
  // The new look is in place before the spin starts, so the whole clip shows the special.
  _slots[slot]->ShowPreview(*queue.slots[slot]);
  _slots[slot]->Play("vozozIdur_Block_switch");
}

void PreviewView::disableCurrentSelectedBlock() {
  if (!_slots[0]) return;
  _slots[0]->ShowPreview({});
  // Showing an empty block starts no idle clip, so without this call the pulse of a special would
  // go on.
  _slots[0]->Play("vozozIdur_Block_idle");
}

}  // namespace mm::column_drop
