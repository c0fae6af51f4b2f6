// Checks the number-merge shooter's levels, lets the bot play them through the real app, prints
// how often it wins and, with --write, first sets each level's moves from what it needed and
// records a winning seed for the tests. With --novice the novice plays the report. Run it in the
// repository.

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "games/merge_shooter/game_record.h"
#include "games/merge_shooter/levels/level_data.h"
#include "platform/json.h"
#include "tools/bots/merge_shooter_trial.h"
#include "tools/bots/tuner.h"

namespace mm::merge_shooter {
namespace {

constexpr int kAmpleMoves = 200;
// The games that set the moves are not the ones that check them.
constexpr uint64_t kFirstTuningSeed = 1001;
constexpr char kSeedFolder[] = "tests/merge_shooter/winning_seeds";

constexpr int kLastEasyLevel = 10;
constexpr int kLastLevel = 60;
constexpr double kEasyRate = 0.95;
constexpr double kFirstRate = 0.85;
constexpr double kLastRate = 0.5;
constexpr int kHardLevelEvery = 5;
constexpr double kHardLevelDip = 0.1;
constexpr int kSpareMoves = 3;
// A beginner gets more room than the bot needed, on the first levels most.
constexpr int kEasySpareMoves = 10;
constexpr int kLastNoviceLevel = 15;
constexpr int kNoviceSpareMoves = 5;
// The early levels also give the novice what it needs to win this often.
constexpr double kNoviceRate = 0.8;

struct Options : TunerOptions {
  bool novice = false;
};

std::string PathOf(int level) { return std::string(kRecord.levels.PathOf(level)); }

void Check(int level) {
  const std::optional<spawnLevel> record = FromJson<spawnLevel>(ReadFileOrThrow(PathOf(level)));
  if (!record) throw std::runtime_error(fmt::format("level {} is not a level file", level));
  if (const std::string problem = record->Problem(); !problem.empty()) {
    throw std::runtime_error(fmt::format("level {}: {}", level, problem));
  }
}

double WantedWinRate(int level) {
  if (level <= kLastEasyLevel) return kEasyRate;
  const double progress =
      std::min(1.0, static_cast<double>(level - kLastEasyLevel) / (kLastLevel - kLastEasyLevel));
  const double dip = level % kHardLevelEvery == 0 ? kHardLevelDip : 0;
  return std::lerp(kFirstRate, kLastRate, progress) - dip;
}

std::vector<TrialResult> Play(int level, int games, uint64_t firstSeed, std::optional<int> moves,
                              BotSkill skill) {
  std::vector<TrialResult> results;
  for (int game = 0; game < games; ++game) {
    results.push_back(PlayTrial({level, firstSeed + game, moves, "data", skill}));
  }
  return results;
}

// The moves within which the bot won `rate` of the games it won. A game lost for space says
// nothing about the moves, so only the won games count.
int MovesNeeded(int level, int games, BotSkill skill, double rate) {
  std::vector<int> needed;
  for (const TrialResult& result : Play(level, games, kFirstTuningSeed, kAmpleMoves, skill)) {
    if (result.won) needed.push_back(result.movesUsed);
  }
  if (needed.empty()) throw std::runtime_error(fmt::format("the bot cannot win level {}", level));
  std::ranges::sort(needed);
  const auto wins = std::max<size_t>(
      1, static_cast<size_t>(std::ceil(rate * static_cast<double>(needed.size()))));
  return needed[wins - 1];
}

// Only the number is replaced, so that the file keeps its layout.
void SetMoves(int level, int games) {
  const int spare = level <= kLastEasyLevel     ? kEasySpareMoves
                    : level <= kLastNoviceLevel ? kNoviceSpareMoves
                                                : kSpareMoves;
  int moves = MovesNeeded(level, games, BotSkill::Expert, WantedWinRate(level)) + spare;
  if (level <= kLastNoviceLevel) {
    moves = std::max(moves, MovesNeeded(level, games, BotSkill::Novice, kNoviceRate) + spare);
  }
  const std::regex member(R"re("moves": \d+)re");
  WriteFileOrThrow(PathOf(level), std::regex_replace(ReadFileOrThrow(PathOf(level)), member,
                                                     fmt::format(R"("moves": {})", moves)));
}

void Tune(int level, const Options& options) {
  Check(level);
  if (options.write) SetMoves(level, options.games);
  ReportTrials(level, options, options.novice, PlayTrial, kSeedFolder);
}

}  // namespace
}  // namespace mm::merge_shooter

int main(int argc, char** argv) {
  mm::merge_shooter::Options options;
  CLI::App parser("Checks, measures and sets the moves of the number-merge shooter's levels.");
  mm::AddTunerOptions(parser, options, "Set the moves, and record a winning seed");
  parser.add_flag("--novice", options.novice, "Let the novice play the report");
  CLI11_PARSE(parser, argc, argv);
  return mm::TuneLevels("tune_merge_shooter", options,
                        [&](int level) { mm::merge_shooter::Tune(level, options); });
}
