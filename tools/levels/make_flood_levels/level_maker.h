#pragma once

#include <string>
#include <vector>

#include "games/common/level_layout.h"
#include "games/flood/model/level_config_data.h"

namespace mm::flood {

// One entry of the plan from which the levels are made.
struct Recipe {
  // The name of one of the plan's shapes: 'x' is a tile, 's' the tile where the shape starts.
  std::string shape;
  int colors = 3;
  // 0 paints each tile on its own; towards 1 tiles take a neighbour's colour more often.
  float clump = 0;
  int spareMoves = 0;
  // The first level's step, shown on the starting shape.
  bool tutorial = false;
  // A bubble on the starting shape that introduces the level's feature, tapped away.
  std::string introduction;
  // Locks of one or two tiles, each needing one or two keys, with just enough keys.
  int locks = 0;
  int portals = 0;
  int bonusMoves = 0;
  // Drops that hop after each move; the search does not play them, so each has a spare move.
  int paintDrops = 0;
  // The subtypes of the painters that the level places: "Vertical", "Horizontal", "Spray" or
  // "Bucket". Buckets come only from level files.
  std::vector<std::string> painters;

  void Fields(JsonFields& f) {
    f("shape", shape);
    f("colors", colors);
    f("clump", clump);
    f("spareMoves", spareMoves);
    f("tutorial", tutorial);
    f("introduction", introduction);
    f("locks", locks);
    f("portals", portals);
    f("bonusMoves", bonusMoves);
    f("paintDrops", paintDrops);
    f("painters", painters);
  }
};

// The same for the same arguments. Throws when the board it paints cannot be won.
LevelConfigData MakeLevel(int number, const Recipe& recipe, const GridDrawing& shape);
// The text of its file, one tile a line.
std::string LevelText(const LevelConfigData& level);

}  // namespace mm::flood
