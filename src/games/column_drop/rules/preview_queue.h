#pragma once

#include <array>
#include <optional>
#include <vector>

#include "games/column_drop/rules/grid.h"

namespace mm {
class Random;
}

namespace mm::column_drop {

// A block waiting to be dropped.
struct Preview {
  int state = STATE::EMPTY;
  MODE mode = MODE::SINGLE;

  auto operator<=>(const Preview&) const = default;
};

// The current block and the two after it, from the level's queue of colours or at random among
// the colours on the board. Slot 3 holds a block only between an undo and the next drop.
class PreviewQueue {
 public:
  static constexpr int kSlots = 4;
  static constexpr int kShownSlots = 3;
  static constexpr int kMostDraws = 250;

  explicit PreviewQueue(std::vector<int> queue) : _queue(std::move(queue)) {}

  // Fills the empty slots and replaces colours that are no longer on the board. False, leaving
  // the previews as they are, when the board holds no colour.
  bool setNextBlock(const TypeCounter& counter, Random& random);
  // After a drop: the previews move up by one, and the emptied slot is filled.
  void TickNextSelection(const TypeCounter& counter, Random& random);
  // Gives another colour to each preview whose colour has left the board; the slots changed.
  std::vector<int> refreshNextTiles(const TypeCounter& counter, Random& random);
  // The drop takes the current block.
  void disableCurrentSelectedBlock();
  // The first plain preview, which a big group turns into a special; -1 when none is.
  int getNextIndex() const;
  // Whether the slot took the special: a line clearer across replaces any other special, and the
  // others only go onto a plain block.
  bool SetSpecial(int slot, MODE mode);
  void setCurrentBlockToJoker();
  // An undo took a drop back: the previews move down, and `selected` is the current block again.
  void animateBlockReversingBlockPlacement(const std::vector<Preview>& saved, Preview selected);

  // What the next drop places.
  Preview Selected() const { return slots[0].value_or(Preview{}); }
  // The current block, then each occupied slot after it.
  std::vector<Preview> Saved() const;

  std::array<std::optional<Preview>, kSlots> slots;

 private:
  int NextQueued();
  int DrawColor(const TypeCounter& counter, Random& random, bool fromQueue);

  std::vector<int> _queue;
};

}  // namespace mm::column_drop
