// Makes the pipe-connect levels from the plan.json beside this file. Run it in the repository.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <climits>

#include "platform/files.h"
#include "tools/levels/make_pipe_levels/level_maker.h"

namespace mm::pipe_connect {
namespace {

constexpr const char* kPlanPath = "tools/levels/make_pipe_levels/plan.json";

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
    fmt::print("{}\n", path);
  }
}

}  // namespace
}  // namespace mm::pipe_connect

int main(int argc, char** argv) {
  int first = 1;
  int last = INT_MAX;
  CLI::App parser("Makes the pipe-connect levels.");
  parser.add_option("--first", first, "The first level")->check(CLI::PositiveNumber);
  parser.add_option("--last", last, "The last level");
  CLI11_PARSE(parser, argc, argv);

  try {
    mm::pipe_connect::WriteLevels(first, last);
  } catch (const std::exception& error) {
    fmt::print(stderr, "make_pipe_levels: {}\n", error.what());
    return 1;
  }
}
