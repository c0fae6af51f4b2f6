/*
 * Makes levels of one or two stages from recipes and measures them with simulated players instead
 * of a search for the best play. A stage is painted at random, played repeatedly by a greedy
 * novice, and kept only if all those runs win; the slowest run sets the move count and the joining
 * moves set the bombs. The same players later judge finished levels in FindPlayProblem, this time
 * under the real move count. StageText writes a stage together with any stage nested in it.
 */
#include "tools/levels/make_flood_scene_levels/level_maker.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "games/flood/scene_authored/rules/greedy_play.h"
#include "platform/random.h"

namespace mm::flood::scene_authored {
namespace {

// A player's ties are broken at random; a level must hold for all of these.
constexpr int kTrials = 12;
constexpr int kSearchMoves = 200;
constexpr int kAttempts = 40;
// The part of a novice's moves within which the tiles that carry bombs are taken in.
constexpr float kEarliestBombShare = 0.35f;
constexpr float kLatestBombShare = 0.65f;

// The strategy keeps a reference to `random`, which must outlive it. Passing a generator makes
// GreediestColor break ties by chance, so each trial can take another course.
Strategy Greedy(Random& random) {
  return [&random](const TurnRules& rules) { return GreediestColor(rules, &random); };
}

// The stage as painted, with no moves or bombs yet.
DuzuvOzaz_LevelData Paint(const Recipe& recipe, const GridDrawing& shape, Random& random) {
  DuzuvOzaz_LevelData stage;
  stage.initialShape = recipe.start;
  for (const std::string& row : shape) {
    std::string painted;
    for (const char cell : row) {
      // Spaces only set the cells apart and are dropped: "# . #" becomes a row of three cells.
      // Symbols other than '#' are kept as drawn, so a hole stays a hole.
      if (cell == ' ') continue;
      if (cell == '#') {
        painted += kSpriteSymbols[static_cast<size_t>(random.Range(0, recipe.colors))];
      } else {
        painted += cell;
      }
    }
    stage.currentLevel.board.push_back(painted);
  }
  return stage;
}

// The most moves that a novice needs over the trials, and the latest move on which each tile
// joins.
struct NoviceRuns {
  int moves = 0;
  std::map<Cell, int> latestJoin;
  bool allWon = true;
};

NoviceRuns PlayNovices(const DuzuvOzaz_LevelData& stage, int seed) {
  NoviceRuns runs;
  for (int trial = 0; trial < kTrials; ++trial) {
    // Seed 3 plays with generators 300 to 311. With fewer than 100 trials, no two recipe seeds
    // share one.
    Random random(static_cast<uint64_t>(seed * 100 + trial));
    const PlayedStage played = PlayStage(stage, Greedy(random), kSearchMoves);
    // One lost run spoils the whole result; MakeStage then drops the board, so the other numbers
    // are not used.
    runs.allWon &= played.won;
    runs.moves = std::max(runs.moves, played.moves);
    for (const auto& [cell, move] : played.joinedOnMove) {
      // A cell not yet in the map starts at 0, so its first joining move replaces that.
      runs.latestJoin[cell] = std::max(runs.latestJoin[cell], move);
    }
  }
  return runs;
}

// Bombs go on tiles that novices take in halfway through, counting down from a few turns after
// the latest of them does: the player has to head for them.
void AddBombs(DuzuvOzaz_LevelData& stage, const Recipe& recipe, const NoviceRuns& runs,
              Random& random) {
  std::vector<std::pair<Cell, int>> midway;
  for (const auto& [cell, move] : runs.latestJoin) {
    // MakeStage lets through only runs of at least 2 moves, which keeps this from dividing by
    // zero. When the slowest run takes 20 moves, tiles that join on moves 7 to 13 qualify. The
    // test for move 1 or later leaves out tiles held from the start.
    const float share = static_cast<float>(move) / static_cast<float>(runs.moves);
    if (move >= 1 && share >= kEarliestBombShare && share <= kLatestBombShare) {
      midway.emplace_back(cell, move);
    }
  }
  random.Shuffle(midway);
  const int height = static_cast<int>(stage.currentLevel.board.size());
  const int width = GridDrawingSize(stage.currentLevel.board).x;
  GridDrawing marks(static_cast<size_t>(height), std::string(static_cast<size_t>(width), '.'));
  // A board with too few tiles midway gets fewer bombs than the recipe asks for, without an error.
  for (int k = 0; k < recipe.bombs && k < std::ssize(midway); ++k) {
    const auto [cell, move] = midway[static_cast<size_t>(k)];
    // The mark uses the row as counted from the top, while the bomb's position counts from the
    // bottom: with 9 rows, row 2 becomes y = 6. A tile joined on move 10 at the latest, with 3
    // spare turns, gets a countdown of 13.
    marks[static_cast<size_t>(cell.y)][static_cast<size_t>(cell.x)] = kBombSymbol;
    // Drawings count their rows from the bottom.
    stage.currentLevel.bombs.push_back({.tilePosition = {cell.x, height - 1 - cell.y},
                                        .bombAmount = move + recipe.spareBombMoves});
  }
  // StageText writes bombs only when there is a features layer, so the two are filled together.
  if (!stage.currentLevel.bombs.empty()) stage.currentLevel.features = {marks};
}

DuzuvOzaz_LevelData MakeStage(const Recipe& recipe, const Shapes& shapes, bool isTutorial) {
  if (!shapes.contains(recipe.shape)) throw std::runtime_error("no shape " + recipe.shape);
  // Seeded once, before the loop, so that each attempt goes on to a different board while the same
  // recipe still gives the same stage.
  Random random(static_cast<uint64_t>(recipe.seed));
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    DuzuvOzaz_LevelData stage = Paint(recipe, shapes.at(recipe.shape), random);
    // The trials need room to finish, so the stage has the search's limit until its real count is
    // known.
    stage.moveCount = kSearchMoves;
    const NoviceRuns runs = PlayNovices(stage, recipe.seed);
    const PlayedStage hinted = PlayStage(stage, HintedColor, kSearchMoves);
    if (!runs.allWon || runs.moves < 2 || (isTutorial && !hinted.won)) continue;
    // If the slowest novice takes 17 moves, the hand 19 and the recipe spares 3, a tutorial gets
    // 22 moves and another stage 20.
    stage.moveCount = std::max(runs.moves, isTutorial ? hinted.moves : 0) + recipe.spareMoves;
    // Bombs come last because their tiles and countdowns are taken from the runs, which were
    // played without them.
    AddBombs(stage, recipe, runs, random);
    return stage;
  }
  throw std::runtime_error("no board of shape " + recipe.shape + " plays well");
}

// Cells are set apart by spaces, which Paint also skips when it reads a shape: "ab.c" is written
// as "a b . c". Each row after the first starts on a new line after `indent`.
std::string Drawing(const GridDrawing& rows, const std::string& indent) {
  std::string text = "[";
  for (size_t k = 0; k < rows.size(); ++k) {
    std::string spaced;
    for (const char cell : rows[k]) {
      if (!spaced.empty()) spaced += ' ';
      spaced += cell;
    }
    text += fmt::format("{}\"{}\"", k == 0 ? "" : ",\n" + indent, spaced);
  }
  return text + "]";
}

std::string StageText(const DuzuvOzaz_LevelData& stage, const std::string& indent) {
  const std::string inner = indent + "  ";
  std::string text = fmt::format("{{\n{}\"moveCount\": {},\n", inner, stage.moveCount);
  if (!stage.initialShape.empty()) {
    std::vector<std::string> cells;
    for (const Cell cell : stage.initialShape) {
      cells.push_back(fmt::format("{{\"x\": {}, \"y\": {}}}", cell.x, cell.y));
    }
    text += fmt::format("{}\"initialShape\": [{}],\n", inner, fmt::join(cells, ", "));
  }
  const LevelTemplate& level = stage.currentLevel;
  // The extra spaces match the width of the key and its bracket, so that the rows line up below
  // the first one.
  text += fmt::format("{}\"currentLevel\": {{\n{}  \"board\": {}", inner, inner,
                      Drawing(level.board, inner + "            "));
  if (!level.features.empty()) {
    text += fmt::format(",\n{}  \"features\": [{}]", inner,
                        Drawing(level.features.front(), inner + "                "));
    std::vector<std::string> bombs;
    for (const BombData& bomb : level.bombs) {
      bombs.push_back(fmt::format("{{\"x\": {}, \"y\": {}, \"amount\": {}}}", bomb.tilePosition.x,
                                  bomb.tilePosition.y, bomb.bombAmount));
    }
    text += fmt::format(",\n{}  \"bombs\": [{}]", inner, fmt::join(bombs, ", "));
  }
  text += fmt::format("\n{}}}", inner);
  if (stage.levelWithin) {
    // The nested stage gets the deeper indent. A stage's text ends without a line break, so it
    // fits here as a value; LevelText adds the final one.
    text += fmt::format(",\n{}\"levelWithin\": {}", inner, StageText(*stage.levelWithin, inner));
  }
  return text + fmt::format("\n{}}}", indent);
}

}  // namespace

DuzuvOzaz_LevelData MakeLevel(const Recipe& recipe, const Shapes& shapes, bool isTutorial) {
  DuzuvOzaz_LevelData level = MakeStage(recipe, shapes, isTutorial);
  if (recipe.second) {
    // The second stage is made by the ordinary rules, even inside the tutorial. A `second` within
    // this recipe is not read, so a level made here has at most two stages.
    level.levelWithin =
        std::make_shared<DuzuvOzaz_LevelData>(MakeStage(*recipe.second, shapes, false));
  }
  return level;
}

std::string LevelText(const DuzuvOzaz_LevelData& level) { return StageText(level, "") + "\n"; }

std::vector<std::vector<int>> NoviceTaps(const DuzuvOzaz_LevelData& level) {
  std::vector<std::vector<int>> taps;
  for (const DuzuvOzaz_LevelData* stage = &level; stage; stage = stage->levelWithin.get()) {
    std::vector<int>& stageTaps = taps.emplace_back();
    // The colours are noted as PlayStage asks for them, so its result is not needed. Without a
    // generator the ties fall the same way each time, and the list can be repeated.
    PlayStage(
        *stage,
        [&stageTaps](const TurnRules& rules) {
          const std::optional<int> color = GreediestColor(rules, nullptr);
          if (color) stageTaps.push_back(*color);
          return color;
        },
        stage->moveCount);
  }
  return taps;
}

std::string FindPlayProblem(const DuzuvOzaz_LevelData& level, bool isTutorial) {
  if (std::string problem = level.Problem(); !problem.empty()) return problem;
  for (const DuzuvOzaz_LevelData* stage = &level; stage; stage = stage->levelWithin.get()) {
    for (int trial = 0; trial < kTrials; ++trial) {
      // Seeds 1 to 12 are the same for all levels, so a check gives the same answer each time it
      // is run on the same files.
      Random random(static_cast<uint64_t>(trial + 1));
      const PlayedStage played = PlayStage(*stage, Greedy(random), stage->moveCount);
      if (!played.won) return fmt::format("a novice loses it (trial {})", trial);
    }
    // The hand is tried once and not over the trials, as HintedColor is given no generator.
    if (isTutorial && !PlayStage(*stage, HintedColor, stage->moveCount).won) {
      return "following the hand does not win it";
    }
  }
  return {};
}

}  // namespace mm::flood::scene_authored
