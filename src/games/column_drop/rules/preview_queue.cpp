/*
 * Holds the coming blocks in `slots`, slot 0 being the current one, and fills them from `_queue`
 * first and by random draws after that. A drop goes through TickNextSelection, which shifts the
 * slots towards 0 and lets setNextBlock fill the gap; an undo shifts them the other way and may
 * push a block into slot 3, from where the next tick brings it back. Colours taken from `_queue`
 * are gone for good, as an undo moves slots only.
 */
#include "games/column_drop/rules/preview_queue.h"

#include <algorithm>

#include "platform/random.h"

namespace mm::column_drop {
namespace {

bool IsPresent(const TypeCounter& counter, int state) {
  // Colours count from 1 and the counter from 0, so colour 3 reads counter[2]. The range test
  // comes first and keeps any other state away from the index.
  return state >= 1 && state <= maxNumberOfTypes && counter[state - 1] > 0;
}

bool HasAnyColor(const TypeCounter& counter) {
  return std::ranges::any_of(counter, [](int count) { return count > 0; });
}

}  // namespace

int PreviewQueue::NextQueued() {
  if (_queue.empty()) return STATE::EMPTY;
  const int next = _queue.front();
  _queue.erase(_queue.begin());
  return next;
}

// The colour is drawn until it is on the board, at most `kMostDraws` times; the last draw stands.
int PreviewQueue::DrawColor(const TypeCounter& counter, Random& random, bool fromQueue) {
  int color = STATE::EMPTY;
  for (int draw = 0; draw < kMostDraws; ++draw) {
    // Each rejected colour is used up: with 5, 2 queued and only 2 on the board, 5 is dropped and
    // 2 returned. Once the queue is empty, the remaining draws are random.
    color = fromQueue ? NextQueued() : STATE::EMPTY;
    if (color == STATE::EMPTY) color = random.Range(1, maxNumberOfTypes);
    if (IsPresent(counter, color)) break;
  }
  return color;
}

bool PreviewQueue::setNextBlock(const TypeCounter& counter, Random& random) {
  if (!HasAnyColor(counter)) return false;
  for (int i = 0; i < kShownSlots; ++i) {
    std::optional<Preview>& slot = slots[i];
    if (!slot) slot = Preview{};
    // Only the colour is cleared, so a special keeps its mode under the new colour.
    if (!IsPresent(counter, slot->state)) slot->state = STATE::EMPTY;
    // A queued colour is taken even when the board does not hold it.
    if (slot->state == STATE::EMPTY) slot->state = NextQueued();
    if (slot->state == STATE::EMPTY) slot->state = DrawColor(counter, random, false);
  }
  return true;
}

void PreviewQueue::TickNextSelection(const TypeCounter& counter, Random& random) {
  // Going upwards reads each slot before it is overwritten: a, b, c, d becomes b, c, d, d, and the
  // reset below removes the second d.
  for (int i = 0; i + 1 < kSlots; ++i) {
    slots[i] = slots[i + 1];
  }
  slots[kSlots - 1].reset();
  setNextBlock(counter, random);
}

std::vector<int> PreviewQueue::refreshNextTiles(const TypeCounter& counter, Random& random) {
  std::vector<int> changed;
  for (int i = 0; i < kShownSlots && slots[i]; ++i) {
    if (IsPresent(counter, slots[i]->state)) continue;
    slots[i]->state = DrawColor(counter, random, true);
    changed.push_back(i);
  }
  return changed;
}

void PreviewQueue::disableCurrentSelectedBlock() {
  // The slot stays occupied by an empty preview until the next tick shifts it out.
  if (slots[0]) *slots[0] = Preview{};
}

int PreviewQueue::getNextIndex() const {
  for (int i = 0; i < kShownSlots; ++i) {
    if (slots[i] && slots[i]->mode == MODE::SINGLE) return i;
  }
  return -1;
}

bool PreviewQueue::SetSpecial(int slot, MODE mode) {
  if (slot < 0 || slot >= kShownSlots || !slots[slot]) return false;
  MODE& current = slots[slot]->mode;
  const bool takes =
      mode == MODE::HORIZONTAL ? current != MODE::HORIZONTAL : current == MODE::SINGLE;
  if (takes) current = mode;
  return takes;
}

void PreviewQueue::setCurrentBlockToJoker() {
  if (slots[0]) slots[0]->mode = MODE::JOKER;
}

void PreviewQueue::animateBlockReversingBlockPlacement(const std::vector<Preview>& saved,
                                                       Preview selected) {
  // Runs from the end so that no block is overwritten before it has moved: a, b, c becomes
  // selected, a, b, c.
  for (int i = kSlots - 1; i > 0; --i) {
    slots[i] = slots[i - 1];
  }
  slots[0] = selected;
  for (int i = 1; i < kSlots; ++i) {
    if (!slots[i]) continue;
    // Colours move with the shift, but modes come from `saved` by slot. With two saved entries,
    // slot 1 takes saved[1].mode and slots 2 and 3 become plain.
    slots[i]->mode = i < std::ssize(saved) && i < kShownSlots ? saved[i].mode : MODE::SINGLE;
  }
}

std::vector<Preview> PreviewQueue::Saved() const {
  std::vector<Preview> saved{Selected()};
  for (int i = 1; i < kSlots; ++i) {
    if (slots[i]) saved.push_back(*slots[i]);
  }
  return saved;
}

}  // namespace mm::column_drop
