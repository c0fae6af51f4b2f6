// Makes the pipe-connect levels from the plan.json beside this file, and with --novice-games has
// the novice play each of the first levels so often and prints how many it won. Run it in the
// repository.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <climits>

#include "platform/files.h"
#include "tools/levels/make_pipe_levels/level_maker.h"
#include "tools/levels/make_pipe_levels/novice_trials.h"

namespace mm::pipe_connect {
namespace {

constexpr const char* kPlanPath = "tools/levels/make_pipe_levels/plan.json";
// The levels that a new player meets first, which the novice should win seven times in ten.
constexpr int kLastNoviceLevel = 15;

struct Plan {
  std::vector<Recipe> levels;
  std::map<std::string, GridDrawing> shapes;

  void Fields(JsonFields& f) {
    f("levels", levels);
    f("shapes", shapes);
  }
};

void WriteLevels(int first, int last, int noviceGames) {
  const std::optional<Plan> plan = FromJson<Plan>(ReadFile(kPlanPath).value_or(""));
  if (!plan) throw std::runtime_error(fmt::format("cannot read {}", kPlanPath));

  for (int level = first; level <= last && level <= std::ssize(plan->levels); ++level) {
    const Recipe& recipe = plan->levels[level - 1];
    if (!plan->shapes.contains(recipe.shape) || recipe.pairs < 1 || recipe.pairs > kColorCount) {
      throw std::runtime_error(fmt::format("level {}: unknown shape, or wrong pairs", level));
    }
    const std::string path = kLevels.PathOf(level);
    const spawnLevel made = MakeLevel(level, recipe, plan->shapes.at(recipe.shape));
    if (!WriteFileAtomically(path, LevelText(made))) {
      throw std::runtime_error("cannot write " + path);
    }
    if (noviceGames > 0 && level <= kLastNoviceLevel) {
      fmt::print("{}: novice won {} of {}\n", path, NoviceWins(level, noviceGames), noviceGames);
    } else {
      fmt::print("{}\n", path);
    }
  }
}

}  // namespace
}  // namespace mm::pipe_connect

int main(int argc, char** argv) {
  int first = 1;
  int last = INT_MAX;
  int noviceGames = 0;
  CLI::App parser("Makes the pipe-connect levels.");
  parser.add_option("--first", first, "The first level")->check(CLI::PositiveNumber);
  parser.add_option("--last", last, "The last level");
  parser.add_option("--novice-games", noviceGames,
                    "The novice's games on each of the first levels");
  CLI11_PARSE(parser, argc, argv);

  try {
    mm::pipe_connect::WriteLevels(first, last, noviceGames);
  } catch (const std::exception& error) {
    fmt::print(stderr, "make_pipe_levels: {}\n", error.what());
    return 1;
  }
}
