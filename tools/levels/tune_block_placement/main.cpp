// Lets the bot and the novice play the block-placement levels through the real app and prints how
// often each wins; with --write it records each level's first winning seed of the bot for the
// tests. Run it in the repository.

#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "tools/bots/block_placement_trial.h"
#include "tools/bots/winning_seeds.h"

namespace mm::block_placement {
namespace {

constexpr char kSeedFolder[] = "tests/block_placement/winning_seeds";
// The novice is asked to win only the early levels.
constexpr int kLastNoviceLevel = 15;

struct Options {
  int first = 1;
  int last = 60;
  int games = 10;
  bool write = false;
};

// The tests replay the expert's seeds.
int CountWins(int level, BotSkill skill, const Options& options) {
  const bool recordsSeeds = options.write && skill == BotSkill::Expert;
  return mm::CountWins(
      level, options.games, [&](uint64_t seed) { return PlayTrial(level, seed, skill, "data"); },
      recordsSeeds ? kSeedFolder : "");
}

void Report(int level, const Options& options) {
  const int expert = CountWins(level, BotSkill::Expert, options);
  if (level <= kLastNoviceLevel) {
    fmt::print("level {:2}: bot {:2} of {}, novice {:2} of {}\n", level, expert, options.games,
               CountWins(level, BotSkill::Novice, options), options.games);
  } else {
    fmt::print("level {:2}: bot {:2} of {}\n", level, expert, options.games);
  }
  std::fflush(stdout);
}

}  // namespace
}  // namespace mm::block_placement

int main(int argc, char** argv) {
  mm::block_placement::Options options;
  CLI::App parser("Measures how often the bots win the block-placement levels.");
  parser.add_option("--first", options.first, "The first level");
  parser.add_option("--last", options.last, "The last level");
  parser.add_option("--games", options.games, "Games per level")->check(CLI::PositiveNumber);
  parser.add_flag("--write", options.write, "Record a winning seed of each level");
  CLI11_PARSE(parser, argc, argv);

  try {
    for (int level = options.first; level <= options.last; ++level) {
      mm::block_placement::Report(level, options);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "tune_block_placement: {}\n", error.what());
    return 1;
  }
}
