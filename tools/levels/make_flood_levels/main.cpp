// Makes the flood-colour levels from the plan.json beside this file, or checks the shipped ones.
// Run it in the repository.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <climits>

#include "games/common/level_list.h"
#include "games/flood/model/level_building.h"
#include "games/flood/model/tile_colors.h"
#include "platform/files.h"
#include "tools/levels/make_flood_levels/level_maker.h"
#include "tools/levels/make_flood_levels/level_solver.h"

namespace mm::flood {
namespace {

constexpr const char* kPlanPath = "tools/levels/make_flood_levels/plan.json";
constexpr LevelList kLevels{"data/levels/flood"};

// Recipes refer to shapes by their key in this map. A recipe's index in the list is its level
// number, counted from 0.
struct Plan {
  std::vector<Recipe> levels;
  std::map<std::string, GridDrawing> shapes;

  void Fields(JsonFields& f) {
    f("levels", levels);
    f("shapes", shapes);
  }
};

void WriteLevels(int first, int last) {
  const std::optional<Plan> plan = FromJson<Plan>(ReadFile(kPlanPath).value_or(""));
  if (!plan) throw std::runtime_error(fmt::format("cannot read {}", kPlanPath));
  // The plan's length also bounds the loop, so the default `last` of INT_MAX means the rest of the
  // plan. With 4 entries, --first 2 --last 9 makes levels 2 and 3.
  for (int number = first; number <= last && number < std::ssize(plan->levels); ++number) {
    const Recipe& recipe = plan->levels[number];
    // MakeLevel indexes the colour names with numbers below recipe.colors, so a larger count has
    // to be stopped here. Levels written before a bad entry stay on disk.
    if (!plan->shapes.contains(recipe.shape) || recipe.colors < 2 ||
        recipe.colors > std::ssize(kTileColorNames)) {
      throw std::runtime_error(fmt::format("level {}: unknown shape, or wrong colours", number));
    }
    const std::string path = kLevels.PathOf(number);
    const LevelConfigData made = MakeLevel(number, recipe, plan->shapes.at(recipe.shape));
    if (!WriteFileAtomically(path, LevelText(made))) {
      throw std::runtime_error("cannot write " + path);
    }
    fmt::print("{}: {} moves\n", path, made.MovesCount);
  }
}

// What is wrong with a shipped level; empty when it loads, every tile can be reached and a
// search wins it within its moves.
std::string CheckLevel(const std::string& path, const TileLibrary& library) {
  const std::optional<LevelConfigData> config = ReadLevelText(ReadFile(path).value_or(""));
  if (!config) return "is not a level file";
  // The checks run in this order because each relies on the ones before: the board is built only
  // from a config that reports no problem and whose colours are all known.
  if (std::string problem = config->Problem(); !problem.empty()) return problem;
  for (const TileConfigData& tile : config->Tiles) {
    if (library.GetIndexByName(tile.Name) < 0) return "names the unknown colour " + tile.Name;
  }
  const LevelPlayerData board = BuildPlayerData(*config, library);
  if (!EveryTileReachable(board, library)) return "has tiles that the shape cannot reach";
  // The level's own move count is the limit, so a level is also reported when it can be won but
  // this search needs more moves.
  if (!FindWinningColors(board, library, config->MovesCount)) {
    return fmt::format("was not won within its {} moves", config->MovesCount);
  }
  return "";
}

int CheckLevels() {
  const TileLibrary library = NamedColorsLibrary();
  int failures = 0;
  int number = 0;
  // Stops at the first number without a file: with levels 0 to 11 and 13 on disk, 12 are checked.
  // Starting at 0 makes `number` the count of levels afterwards.
  for (; FileExists(kLevels.PathOf(number)); ++number) {
    const std::string problem = CheckLevel(kLevels.PathOf(number), library);
    if (problem.empty()) continue;
    fmt::print(stderr, "{} {}\n", kLevels.PathOf(number), problem);
    ++failures;
  }
  fmt::print("{} levels checked, {} with problems\n", number, failures);
  // Becomes the exit status, so a script can tell a failed check. A problem in one level does not
  // stop the others from being checked.
  return failures == 0 ? 0 : 1;
}

}  // namespace
}  // namespace mm::flood

int main(int argc, char** argv) {
  int first = 0;
  int last = INT_MAX;
  bool check = false;
  CLI::App parser("Makes the flood-colour levels, or checks them.");
  parser.add_option("--first", first, "The first level")->check(CLI::NonNegativeNumber);
  parser.add_option("--last", last, "The last level");
  parser.add_flag("--check", check, "Check the shipped levels and write nothing");
  // This macro returns from main by itself on bad arguments or a request for help.
  CLI11_PARSE(parser, argc, argv);

  try {
    // With --check, the range options have no effect.
    if (check) return mm::flood::CheckLevels();
    mm::flood::WriteLevels(first, last);
  } catch (const std::exception& error) {
    fmt::print(stderr, "make_flood_levels: {}\n", error.what());
    return 1;
  }
  return 0;
}
