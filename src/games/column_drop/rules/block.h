#pragma once

#include <vector>

#include "hosting/features/cell.h"

namespace mm::column_drop {

// The colour of a cell: 0 is no block, 1 to 21 the colours, 22 an obstacle.
namespace STATE {
inline constexpr int EMPTY = 0;
inline constexpr int PINKRED = 1;
inline constexpr int YELLOW = 20;
inline constexpr int COCKTIALBLUE = 21;
inline constexpr int BLOCKED = 22;
}  // namespace STATE

inline constexpr int kColorCount = 21;
// `block_type_counter` has one entry per state from 1 to 22.
inline constexpr int maxNumberOfTypes = 22;
inline constexpr int kMostGlass = 3;

constexpr bool IsColor(int state) { return state >= 1 && state <= kColorCount; }

enum class MODE {
  SINGLE = 0,
  HORIZONTAL = 1,
  VERTICAL = 2,
  BOMB = 3,
  JOKER = 4,
  CLEAR_HORIZONTAL = 5,
  ALL_DIR = 6,
};

// Specials fire; a joker only matches any colour.
constexpr bool IsSpecial(MODE mode) { return mode != MODE::SINGLE && mode != MODE::JOKER; }

inline constexpr int kNoBomb = -1;

// One cell of the board. Cells are named by their column and their row from the top.
struct Block {
  int state = STATE::EMPTY;
  MODE mode = MODE::SINGLE;
  bool isHole = false;
  int glassAmount = 0;
  int predictionGlassAmount = 0;
  bool glassChanged = false;
  int bombAmount = kNoBomb;
  int startBombAmount = kNoBomb;
  bool nails = false;
  // The other cells of its multi-cell piece.
  std::vector<Cell> linkedBlocks;
  // The look of the piece, shown instead of the obstacle while it is linked; -1 for none.
  int linkedSprite = -1;
  bool linkSplit = false;
  int fallAmount = 0;
  bool checked_match = false;

  bool IsEmpty() const { return state == STATE::EMPTY; }
  bool isLinked() const { return !linkedBlocks.empty(); }
  bool HasGlass() const { return glassAmount > 0; }
  bool hasBombAmount() const { return bombAmount > 0; }
};

}  // namespace mm::column_drop
