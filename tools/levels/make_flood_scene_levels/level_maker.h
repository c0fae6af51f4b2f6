#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "games/flood/scene_authored/levels/level_data.h"

namespace mm::flood::scene_authored {

// How one stage of a level is made: its shape ('#' a tile, '.' a hole, top row first), how many
// colours it is painted with, and how many moves and bomb turns it gives beyond what a player who
// does not plan ahead needs.
struct Recipe {
  std::string shape;
  int colors = 4;
  int seed = 1;
  int spareMoves = 3;
  int bombs = 0;
  int spareBombMoves = 3;
  std::vector<Cell> start;
  std::shared_ptr<Recipe> second;

  void Fields(JsonFields& f) {
    f("shape", shape);
    f("colors", colors);
    f("seed", seed);
    f("spareMoves", spareMoves);
    f("bombs", bombs);
    f("spareBombMoves", spareBombMoves);
    f("start", start);
    f("second", second);
  }
};

using Shapes = std::map<std::string, GridDrawing>;

// The level of that recipe. Entry 0 of the table, the tutorial, is made so that the hand's colour
// on every move wins it.
DuzuvOzaz_LevelData MakeLevel(const Recipe& recipe, const Shapes& shapes, bool isTutorial);
std::string LevelText(const DuzuvOzaz_LevelData& level);
// The colours that a player who does not plan ahead taps to win each stage, ties going to the
// first on the palette.
std::vector<std::vector<int>> NoviceTaps(const DuzuvOzaz_LevelData& level);
// What keeps a shipped level from being played to a win; empty when nothing does.
std::string FindPlayProblem(const DuzuvOzaz_LevelData& level, bool isTutorial);

}  // namespace mm::flood::scene_authored
