// Makes the tile-match levels, each won by the solver, and writes them with their README's
// format. Run it in the repository.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "games/common/level_list.h"
#include "platform/files.h"
#include "tools/levels/make_tile_match_levels/level_maker.h"

namespace mm::tile_match {
namespace {

constexpr LevelList kLevels{"data/levels/tile_match"};

void WriteLevels(int first, int last) {
  for (int level = first; level <= last; ++level) {
    const std::string path = kLevels.PathOf(level);
    if (!WriteFileAtomically(path, LevelText(MakeLevel(level)))) {
      throw std::runtime_error("cannot write " + path);
    }
    fmt::print("{}\n", path);
  }
}

}  // namespace
}  // namespace mm::tile_match

int main(int argc, char** argv) {
  int first = 1;
  int last = mm::tile_match::kShippedLevels;
  CLI::App parser("Makes the tile-match levels.");
  parser.add_option("--first", first, "The first level")->check(CLI::PositiveNumber);
  parser.add_option("--last", last, "The last level");
  CLI11_PARSE(parser, argc, argv);

  try {
    mm::tile_match::WriteLevels(first, last);
  } catch (const std::exception& error) {
    fmt::print(stderr, "make_tile_match_levels: {}\n", error.what());
    return 1;
  }
}
