#pragma once

namespace mm::block_placement::Orvane {

// The tag of the cells that the level's blocks and the standard pieces fill.
inline constexpr const char* kStandardSpriteTag = "b2";

// One cell of the board. A star cell is occupied and counts for the star goal of its index; a
// level bomb rides on an occupied cell and ticks once a placement. A counter bomb fills a cell of
// its own and counts down once a placement too, but only for show: it ends nothing.
struct Block {
  int RowId = 0;
  int ColumnId = 0;
  int GridId = 0;
  bool isFilled = false;
  bool star_enabled = false;
  int star_index = 0;
  int bombAmount = 0;       // 0 for no bomb.
  int startBombAmount = 0;  // What play-on after a bomb loss restores.
  bool isBomb = false;      // A counter bomb fills the cell.
  int remainingCounter = 0;

  bool isAvailable() const { return !isFilled; }
  bool HasBomb() const { return bombAmount > 0; }
};

}  // namespace mm::block_placement::Orvane
