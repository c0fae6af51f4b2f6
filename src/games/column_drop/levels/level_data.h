#pragma once

#include <string>
#include <vector>

#include "games/column_drop/rules/grid.h"
#include "platform/json.h"

namespace mm::column_drop {

// The symbols of a board drawing: '.' a free cell, '#' a hole, 'X' an obstacle, '1' to '9' and
// 'a' to 'l' the colours 1 to 21. Spaces only pad.
inline constexpr char kFreeSymbol = '.';
inline constexpr char kHoleSymbol = '#';
inline constexpr char kObstacleSymbol = 'X';
inline constexpr char kNailSymbol = 'n';

// The symbol of a colour, and the colour of a symbol (-1 for none).
char ColorSymbol(int state);
int StateOfSymbol(char symbol);

struct BombSpot {
  // Column, and row from the top.
  int x = 0;
  int y = 0;
  int amount = 0;

  void Fields(JsonFields& f) {
    f("x", x);
    f("y", y);
    f("amount", amount);
  }
};

struct LinkCell {
  int x = 0;
  int y = 0;

  void Fields(JsonFields& f) {
    f("x", x);
    f("y", y);
  }
};

// One level file; data/levels/column_drop/README.md describes it.
struct LevelData {
  int moves = 0;
  // The top row first.
  std::vector<std::string> board;
  // Glass layers, '1' to '3', over the cells; '.' for none.
  std::vector<std::string> glass;
  // 'n' nails a block in place.
  std::vector<std::string> nails;
  std::vector<BombSpot> bombs;
  // Obstacles linked into pieces.
  std::vector<std::vector<LinkCell>> links;
  // The colours that the previews take first.
  std::vector<int> queue;

  void Fields(JsonFields& f) {
    f("moves", moves);
    f("board", board);
    f("glass", glass);
    f("nails", nails);
    f("bombs", bombs);
    f("links", links);
    f("queue", queue);
  }

  // Empty for a level that can be played.
  std::string Problem() const;
  // Only for a sound level.
  LevelColumns Columns() const;
};

}  // namespace mm::column_drop
