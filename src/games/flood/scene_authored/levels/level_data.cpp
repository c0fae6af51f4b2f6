/*
 * Checks a level record before play and prepares the symbol table that its drawings are read with.
 * Problem walks the stages from the first one and returns the first fault it finds as text, or an
 * empty string.
 */
#include "games/flood/scene_authored/levels/level_data.h"

#include <fmt/format.h>

#include "games/common/level_limits.h"

namespace mm::flood::scene_authored {
namespace {

// A level is played in at most two stages.
constexpr int kMostStages = 2;

std::string FindBombProblem(const LevelTemplate& level) {
  const GLDFeatureLayer<PaintedTile> features = level.Features();
  for (const TileGrid<PaintedTile>& layer : features.featureLayers) {
    for (const auto& [cell, tile] : layer) {
      if (tile.hasBomb && features.getBombAmountFromPosition(cell) <= 0) {
        return fmt::format("the bomb mark at ({}, {}) has no amount", cell.x, cell.y);
      }
    }
  }
  return {};
}

// The depth is 0 for the first stage and 1 for the second. A fault in the second comes back with a
// prefix, as in "its next stage: moveCount 0 is not from 1 to ...".
std::string FindStageProblem(const DuzuvOzaz_LevelData& stage, int depth) {
  if (stage.moveCount < 1 || stage.moveCount > kMostLevelMoves) {
    return fmt::format("moveCount {} is not from 1 to {}", stage.moveCount, kMostLevelMoves);
  }
  if (std::string problem = stage.currentLevel.Problem(); !problem.empty()) return problem;
  if (std::string problem = FindBombProblem(stage.currentLevel); !problem.empty()) return problem;
  if (!stage.levelWithin) return {};
  // Tested before the recursion, so a longer chain of stages is refused without being followed.
  if (depth + 1 >= kMostStages) return "its second stage has a stage of its own";
  const std::string problem = FindStageProblem(*stage.levelWithin, depth + 1);
  return problem.empty() ? problem : "its next stage: " + problem;
}

}  // namespace

std::string DuzuvOzaz_LevelData::Problem() const { return FindStageProblem(*this, 0); }

LevelTemplate DuzuvOzaz_LevelData::EmptyTemplate() {
  LevelTemplate level;
  for (int sprite = 0; sprite < kSpriteCount; ++sprite) {
    // Gives 'r' sprite 0 and so on up to 'p' with 5; kSpriteSymbols needs a symbol for each of the
    // kSpriteCount sprites.
    level.tiles[kSpriteSymbols[sprite]].sprite = sprite;
  }
  level.tiles[kUnlistedSymbol].sprite = kUnlistedSprite;
  level.tiles[kBombSymbol].hasBomb = true;
  return level;
}

}  // namespace mm::flood::scene_authored
