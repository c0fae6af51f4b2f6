// Lets the bot play the tile-match levels through the real app and prints how often it wins; with
// --write it records each level's first winning seed for the tests. Run it in the repository.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "platform/files.h"
#include "tools/bots/tile_match_trial.h"

namespace mm::tile_match {
namespace {

constexpr char kSeedFolder[] = "tests/tile_match/winning_seeds";

struct Options {
  int first = 1;
  int last = 60;
  int games = 10;
  bool write = false;
};

void Report(int level, const Options& options) {
  int wins = 0;
  for (uint64_t seed = 1; seed <= static_cast<uint64_t>(options.games); ++seed) {
    if (!PlayTrial(level, seed, "data")) continue;
    if (++wins == 1 && options.write &&
        !WriteFileAtomically(fmt::format("{}/{:03}", kSeedFolder, level),
                             fmt::format("{}\n", seed))) {
      throw std::runtime_error("cannot write the seed of level " + std::to_string(level));
    }
  }
  fmt::print("level {:2}: won {:2} of {}\n", level, wins, options.games);
  std::fflush(stdout);
}

}  // namespace
}  // namespace mm::tile_match

int main(int argc, char** argv) {
  mm::tile_match::Options options;
  CLI::App parser("Measures how often the bot wins the tile-match levels.");
  parser.add_option("--first", options.first, "The first level");
  parser.add_option("--last", options.last, "The last level");
  parser.add_option("--games", options.games, "Games per level")->check(CLI::PositiveNumber);
  parser.add_flag("--write", options.write, "Record a winning seed of each level");
  CLI11_PARSE(parser, argc, argv);

  try {
    for (int level = options.first; level <= options.last; ++level) {
      mm::tile_match::Report(level, options);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "tune_tile_match: {}\n", error.what());
    return 1;
  }
}
