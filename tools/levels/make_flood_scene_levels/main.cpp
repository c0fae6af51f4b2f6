// Makes the levels of the flood game whose levels are painted grids, from the plan.json beside
// this file, or checks the shipped ones. Run it in the repository.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "games/flood/scene_authored/game_record.h"
#include "games/flood/scene_authored/views/tile_art.h"
#include "platform/files.h"
#include "tools/levels/make_flood_scene_levels/level_maker.h"

namespace mm::flood::scene_authored {
namespace {

constexpr const char* kPlanPath = "tools/levels/make_flood_scene_levels/plan.json";

struct Plan {
  std::vector<Recipe> levels;
  Shapes shapes;

  void Fields(JsonFields& f) {
    f("levels", levels);
    f("shapes", shapes);
  }
};

// Levels count from 1 on disk but from 0 in the plan, so level 1 comes from entry 0 and is the
// tutorial. Files are written one at a time: if a later recipe fails, the earlier levels have
// already been replaced.
void WriteLevels() {
  const std::optional<Plan> plan = FromJson<Plan>(ReadFile(kPlanPath).value_or(""));
  if (!plan) throw std::runtime_error(fmt::format("cannot read {}", kPlanPath));
  for (int level = 1; level <= std::ssize(plan->levels); ++level) {
    const std::string path = kLevels.PathOf(level);
    const DuzuvOzaz_LevelData made = MakeLevel(plan->levels[level - 1], plan->shapes, level == 1);
    if (!WriteFileAtomically(path, LevelText(made))) {
      throw std::runtime_error("cannot write " + path);
    }
    fmt::print("{}: {} moves\n", path, made.moveCount);
  }
}

// Prints one line for each stage, outermost first, with the colour names in the order of the taps.
void PrintTaps(int level) {
  const std::optional<DuzuvOzaz_LevelData> read =
      FromJson<DuzuvOzaz_LevelData>(ReadFile(kLevels.PathOf(level)).value_or(""));
  if (!read) throw std::runtime_error(fmt::format("cannot read level {}", level));
  for (const std::vector<int>& stage : NoviceTaps(*read)) {
    std::vector<std::string_view> names;
    for (const int color : stage) {
      names.push_back(ColorName(color));
    }
    fmt::print("{}\n", fmt::join(names, " "));
  }
}

bool CheckLevels() {
  bool sound = true;
  // The first number whose file cannot be read ends the loop, so levels beyond a gap are not
  // looked at. A level with a problem is printed and the loop goes on, so that one run reports
  // them all.
  for (int level = 1;; ++level) {
    const std::string path = kLevels.PathOf(level);
    const std::optional<std::string> text = ReadFile(path);
    if (!text) break;
    const std::optional<DuzuvOzaz_LevelData> read = FromJson<DuzuvOzaz_LevelData>(*text);
    const std::string problem =
        read ? FindPlayProblem(*read, level == 1) : "it is not a level file";
    if (!problem.empty()) {
      fmt::print("{}: {}\n", path, problem);
      sound = false;
    }
  }
  return sound;
}

}  // namespace
}  // namespace mm::flood::scene_authored

int main(int argc, char** argv) {
  bool check = false;
  int solve = 0;
  CLI::App parser("Makes or checks the levels of the flood game whose levels are painted grids.");
  parser.add_flag("--check", check, "Check the shipped levels instead of making them");
  parser.add_option("--solve", solve, "Print the colours that win each stage of a shipped level");
  CLI11_PARSE(parser, argc, argv);
  try {
    // A check takes precedence over --solve, and its result becomes the exit status.
    if (check) return mm::flood::scene_authored::CheckLevels() ? 0 : 1;
    // Levels start at 1, which leaves 0 to mean that no solution was asked for. Any value below 1
    // goes on to write the levels.
    if (solve > 0) {
      mm::flood::scene_authored::PrintTaps(solve);
      return 0;
    }
    mm::flood::scene_authored::WriteLevels();
  } catch (const std::exception& error) {
    // An unreadable plan, a recipe without a fitting board and a failed write all end here, with
    // the same status as a failed check.
    fmt::print(stderr, "make_flood_scene_levels: {}\n", error.what());
    return 1;
  }
  return 0;
}
