#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/block_placement/template/game_play.h"

namespace mm::block_placement::Orvane {

// A 9×9 board drawn row by row from the top: '.' empty, '#' plain and '0' to '3' a star of that
// index. Rows left out are empty; bombs are added by cell.
class DrawnBoard : public testing::Test {
 protected:
  static Board Draw(const std::vector<std::string>& rows) {
    Board board;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
      for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
        const char symbol = rows[row][column];
        if (symbol == '.') continue;
        Block& block = board.At({column, row});
        block.isFilled = true;
        if (symbol >= '0' && symbol <= '3') {
          block.star_enabled = true;
          block.star_index = symbol - '0';
        }
      }
    }
    return board;
  }

  static void AddBomb(Board& board, Cell cell, int amount) {
    board.At(cell).bombAmount = amount;
    board.At(cell).startBombAmount = amount;
  }

  static Shape Bar(int length) {
    std::vector<Cell> tiles;
    for (int x = 0; x < length; ++x)
      tiles.push_back({x, 0});
    return Shape(tiles);
  }
};

}  // namespace mm::block_placement::Orvane
