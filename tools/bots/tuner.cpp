/*
 * Shared plumbing for the level tuners: options, a loop over levels that turns exceptions into an
 * exit code, file access that throws, and a report of wins and moves. Errors are thrown from
 * anywhere below RunTuner and printed there once.
 */
#include "tools/bots/tuner.h"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/files.h"
#include "tools/bots/winning_seeds.h"

namespace mm {

void AddTunerOptions(CLI::App& parser, TunerOptions& options, const std::string& writes) {
  parser.add_option("--first", options.first, "The first level");
  parser.add_option("--last", options.last, "The last level");
  // Zero is refused because the report divides by the number of games.
  parser.add_option("--games", options.games, "Games per level")->check(CLI::PositiveNumber);
  parser.add_flag("--write", options.write, writes);
}

int RunTuner(std::string_view name, const std::function<void()>& tune) {
  try {
    tune();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return 1;
  }
}

int TuneLevels(std::string_view name, const TunerOptions& options,
               const std::function<void(int level)>& tune) {
  // Both ends are included, and a throw from one level skips the levels after it.
  return RunTuner(name, [&] {
    for (int level = options.first; level <= options.last; ++level) {
      tune(level);
    }
  });
}

std::string ReadFileOrThrow(const std::string& path) {
  if (std::optional<std::string> text = ReadFile(path)) return *text;
  throw std::runtime_error("cannot read " + path);
}

void WriteFileOrThrow(const std::string& path, const std::string& text) {
  if (!WriteFileAtomically(path, text)) throw std::runtime_error("cannot write " + path);
}

void ReportMoves(int level, int games, const std::function<TrialResult(uint64_t seed)>& play,
                 const std::string& seedFolder) {
  int wins = 0;
  int movesUsed = 0;
  for (uint64_t seed = 1; seed <= static_cast<uint64_t>(games); ++seed) {
    const TrialResult result = play(seed);
    // Only a win raises the count, so wins on seeds 3 and 5 record 3 alone.
    if (result.won && ++wins == 1 && !seedFolder.empty()) {
      RecordWinningSeed(seedFolder, level, seed);
    }
    // Lost games count too: 10, 20 and 30 moves average 20.0, whoever won.
    movesUsed += result.movesUsed;
  }
  fmt::print("level {:2}: won {:2} of {}, in {:.1f} moves on average\n", level, wins, games,
             static_cast<double>(movesUsed) / games);
  // Shows each level's line as soon as it is done, even when the output is redirected and so
  // buffered.
  std::fflush(stdout);
}

void ReportTrials(int level, const TunerOptions& options, bool novice,
                  const std::function<TrialResult(const Trial&)>& play,
                  const std::string& seedFolder) {
  const BotSkill skill = novice ? BotSkill::Novice : BotSkill::Expert;
  // A novice's win must not replace the seed recorded for the expert.
  const bool recordsSeeds = options.write && !novice;
  ReportMoves(
      level, options.games,
      [&](uint64_t seed) { return play({level, seed, std::nullopt, "data", skill}); },
      recordsSeeds ? seedFolder : "");
}

}  // namespace mm
