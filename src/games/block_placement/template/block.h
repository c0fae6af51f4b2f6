#pragma once

namespace mm::block_placement::Orvane {

// One cell of the board. A star cell is occupied and counts for the star goal of its index; a bomb
// counter rides on an occupied cell and ticks once a placement.
struct Block {
  int RowId = 0;
  int ColumnId = 0;
  int GridId = 0;
  bool isFilled = false;
  bool star_enabled = false;
  int star_index = 0;
  int bombAmount = 0;       // 0 for no bomb.
  int startBombAmount = 0;  // What play-on after a bomb loss restores.

  bool isAvailable() const { return !isFilled; }
  bool HasBomb() const { return bombAmount > 0; }
};

}  // namespace mm::block_placement::Orvane
