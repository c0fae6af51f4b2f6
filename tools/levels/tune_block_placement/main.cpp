// Lets the bot and the novice play the block-placement levels through the real app and prints how
// often each wins; with --write it records each level's first winning seed of the bot for the
// tests. Run it in the repository.

#include <fmt/format.h>

#include "tools/bots/block_placement_trial.h"
#include "tools/bots/tuner.h"
#include "tools/bots/winning_seeds.h"

namespace mm::block_placement {
namespace {

constexpr char kSeedFolder[] = "tests/block_placement/winning_seeds";
// The novice is asked to win only the early levels.
constexpr int kLastNoviceLevel = 15;

// The tests replay the expert's seeds.
int CountWins(int level, BotSkill skill, const TunerOptions& options) {
  const bool recordsSeeds = options.write && skill == BotSkill::Expert;
  return mm::CountWins(
      level, options.games, [&](uint64_t seed) { return PlayTrial(level, seed, skill, "data"); },
      recordsSeeds ? kSeedFolder : "");
}

void Report(int level, const TunerOptions& options) {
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
  mm::TunerOptions options;
  CLI::App parser("Measures how often the bots win the block-placement levels.");
  mm::AddTunerOptions(parser, options, "Record a winning seed of each level");
  CLI11_PARSE(parser, argc, argv);
  return mm::TuneLevels("tune_block_placement", options,
                        [&](int level) { mm::block_placement::Report(level, options); });
}
