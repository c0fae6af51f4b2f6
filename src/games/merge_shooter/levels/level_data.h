#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"

namespace mm::merge_shooter {

// What one cell of a level's drawing holds.
struct CellDrawing {
  enum class Content { NoCell, Empty, Number, Random, Camera };

  Content content = Content::NoCell;
  int number = 0;
  // Lives of the glass over the cell, 0 for none.
  int glass = 0;
  bool curtain = false;
};

// A goal: make `count` tiles of `number`, or collect `count` frames when the number is 13.
struct Goal {
  int number = 0;
  int count = 0;

  void Fields(JsonFields& f) {
    f("number", number);
    f("count", count);
  }
};

// One level file. The board is drawn top row first, one word a cell, separated by spaces:
//
//   "."  no cell          "_"  an empty cell       "8"  a tile of 8
//   "?"  a random tile    "C"  a camera tile
//
// A word may end in "#N" for glass of N lives and in "~" for a curtain: "8#2", "_~".
struct spawnLevel {
  std::vector<Goal> goalNumbers;
  int moves = 0;
  int generateMaxNum = 0;
  int generateMinNum = 0;
  bool randomlyPickStart = false;
  // Dealt to the shooter first, in order.
  std::vector<int> initialTilesPool;
  // Numbers that random tiles never take, and that leave the start pool once each.
  std::vector<int> skipTiles;
  std::vector<std::string> board;

  void Fields(JsonFields& f) {
    f("goals", goalNumbers);
    f("moves", moves);
    f("maxNumber", generateMaxNum);
    f("minNumber", generateMinNum);
    f("shuffleStart", randomlyPickStart);
    f("startPool", initialTilesPool);
    f("skipNumbers", skipTiles);
    f("board", board);
  }

  // Empty for a level that can be played.
  std::string Problem() const;
  // The cells by column, each top row first. Only for a sound level.
  std::vector<std::vector<CellDrawing>> Columns() const;
  // The frames that the camera goal asks for, 0 without one.
  int CameraFrames() const;
};

// One word of a board drawing; nothing for a word that means nothing.
std::optional<CellDrawing> ReadCellWord(const std::string& word);

}  // namespace mm::merge_shooter
