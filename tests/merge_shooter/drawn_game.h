#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "games/merge_shooter/rules/merge_game.h"
#include "platform/random.h"

namespace mm::merge_shooter {

// A level drawn in the words of the level files, whose shooter deals `pool` first.
inline spawnLevel DrawnLevel(std::vector<std::string> board, std::vector<int> pool = {},
                             std::vector<Goal> goals = {{.number = 4096, .count = 1}}) {
  spawnLevel level;
  level.board = std::move(board);
  level.initialTilesPool = std::move(pool);
  level.goalNumbers = std::move(goals);
  level.moves = 30;
  level.generateMinNum = 2;
  level.generateMaxNum = 64;
  return level;
}

// The rules of a drawn level, and the numbers on its board.
class DrawnGame : public testing::Test {
 protected:
  void Draw(std::vector<std::string> board, std::vector<int> pool = {},
            std::vector<Goal> goals = {{.number = 4096, .count = 1}}) {
    level = DrawnLevel(std::move(board), std::move(pool), std::move(goals));
    ASSERT_EQ(level.Problem(), "");
    game.emplace(level, 5, rng);
  }

  // The board top row first, as drawn: "_" for an empty cell, "." for none, "C" for a camera.
  std::vector<std::string> Numbers() const {
    std::vector<std::string> rows;
    const Board& board = game->board();
    for (int row = 0; row < board.Rows(); ++row) {
      std::string line;
      for (int column = 0; column < board.Columns(); ++column) {
        const Tile* tile = board.TileAt({column, row});
        std::string word = !board.HasCell({column, row}) ? "."
                           : !tile                       ? "_"
                           : tile->IsCamera()            ? "C"
                                                         : std::to_string(tile->number);
        line += (column > 0 ? " " : "") + word;
      }
      rows.push_back(line);
    }
    return rows;
  }

  Random rng{7};
  spawnLevel level;
  std::optional<MergeGame> game;
};

}  // namespace mm::merge_shooter
