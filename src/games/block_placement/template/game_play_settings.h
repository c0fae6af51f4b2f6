#pragma once

#include <string>
#include <vector>

#include "games/block_placement/template/mode_settings.h"
#include "games/block_placement/template/shape.h"
#include "games/common/level_layout.h"

namespace mm::block_placement::Orvane {

// A row of a shape list: the shape drawn as rows of '#' and '.', the tag that the cells it fills
// take, and how many times it joins the pool.
struct BlockShapeInfo {
  std::string name;
  GridDrawing blockShape;
  std::string blockSpriteTag;
  int spawnProbability = 0;

  void Fields(JsonFields& f) {
    f("name", name);
    f("blockShape", blockShape);
    f("blockSpriteTag", blockSpriteTag);
    f("spawnProbability", spawnProbability);
  }

  Shape Tiles() const;
};

// The game's settings file: the block of the 9×9 mode, which every level plays, and the advanced
// shapes that the mode may add to the pool.
//
//   "mode_9X9": {"addTimeLimits": false, "addBombs": false, "advancedShapeAllowed": false,
//                "timeSettings": {"initialTime": 60, "addSecondsOnLineBreak": 10},
//                "blastSettings": {"blastModeCounter": 9, "addBombAfterMoves": 5}},
//   "advancedBlockShapesInfo": [{"name": "Plus", "blockShape": [".#.", "###", ".#."],
//                                "blockSpriteTag": "b3", "spawnProbability": 1}]
struct GamePlaySettings {
  GameModeSettings mode_9X9 = kMode9X9;
  std::vector<BlockShapeInfo> advancedBlockShapesInfo;

  void Fields(JsonFields& f) {
    f("mode_9X9", mode_9X9);
    f("advancedBlockShapesInfo", advancedBlockShapesInfo);
  }

  // Empty for sound settings; otherwise one sentence on the first thing wrong.
  std::string Problem() const;
};

}  // namespace mm::block_placement::Orvane
