// Lets the bot play the tile-match levels through the real app and prints how often it wins; with
// --write it records each level's first winning seed for the tests. Run it in the repository.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/bots/tile_match_trial.h"
#include "tools/bots/winning_seeds.h"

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
  const int wins = CountWins(
      level, options.games, [&](uint64_t seed) { return PlayTrial(level, seed, "data"); },
      options.write ? kSeedFolder : "");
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
