// Lets the bot play the tile-match levels through the real app and prints how often it wins; with
// --write it records each level's first winning seed for the tests. Run it in the repository.

#include <fmt/format.h>

#include "tools/bots/tile_match_trial.h"
#include "tools/bots/tuner.h"
#include "tools/bots/winning_seeds.h"

namespace mm::tile_match {
namespace {

constexpr char kSeedFolder[] = "tests/tile_match/winning_seeds";

void Report(int level, const TunerOptions& options) {
  const int wins = CountWins(
      level, options.games, [&](uint64_t seed) { return PlayTrial(level, seed, "data"); },
      options.write ? kSeedFolder : "");
  fmt::print("level {:2}: won {:2} of {}\n", level, wins, options.games);
  std::fflush(stdout);
}

}  // namespace
}  // namespace mm::tile_match

int main(int argc, char** argv) {
  mm::TunerOptions options;
  CLI::App parser("Measures how often the bot wins the tile-match levels.");
  mm::AddTunerOptions(parser, options, "Record a winning seed of each level");
  CLI11_PARSE(parser, argc, argv);
  return mm::TuneLevels("tune_tile_match", options,
                        [&](int level) { mm::tile_match::Report(level, options); });
}
