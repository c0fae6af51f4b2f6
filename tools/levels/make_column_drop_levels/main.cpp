// Makes the column-drop levels: it draws each board, plays it many times with the novice strategy
// of the bot, sets its moves from the wins, and writes it. With --seeds it finds, for each shipped
// level, a seed with which the bot wins it in the app. Run it in the repository.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>

#include "games/column_drop/game_record.h"
#include "platform/files.h"
#include "tools/bots/column_drop_trial.h"
#include "tools/levels/make_column_drop_levels/level_maker.h"
#include "tools/levels/make_column_drop_levels/simulation.h"

namespace mm::column_drop {
namespace {

constexpr const char* kSeedsDir = "tests/column_drop/winning_seeds";
constexpr int kPlays = 30;
constexpr int kMostMoves = 120;
constexpr int kAttempts = 40;
constexpr int kFirstBombMoves = 14;
// The share of plays that must win with unlimited moves for a board to be kept.
constexpr float kWinnable = 0.8f;

// The moves that this share of the winning plays needed: early levels are kinder.
float ShareOfWins(int level) { return level <= 15 ? 0.95f : level <= 40 ? 0.8f : 0.7f; }

int TuneMoves(LevelData& level, int number) {
  std::vector<int> used;
  for (int play = 0; play < kPlays; ++play) {
    const PlayResult result = PlayLevel(level, number, kMostMoves, play + 1);
    if (result.won) used.push_back(result.moves);
  }
  if (std::ssize(used) < kPlays * kWinnable) return 0;
  std::ranges::sort(used);
  const int index = std::min<int>(std::ssize(used) - 1, used.size() * ShareOfWins(number));
  return used[index] + 2;
}

LevelData Make(int number) {
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    LevelData level = MakeLevel(number, attempt);
    // A bomb must be matched well before the moves run out.
    for (BombSpot& bomb : level.bombs) {
      bomb.amount = kFirstBombMoves + attempt;
    }
    const int moves = TuneMoves(level, number);
    if (moves == 0) continue;
    level.moves = std::max(moves, level.moves);
    if (level.Problem().empty()) return level;
  }
  throw std::runtime_error(fmt::format("no winnable board for level {}", number));
}

// A seed with which the novice bot wins the shipped level in the app, for the tests to replay.
void WriteWinningSeeds(int first, int last) {
  constexpr int kSeedsToTry = 30;
  for (int number = first; number <= last; ++number) {
    int seed = 1;
    while (seed <= kSeedsToTry && !PlayTrial(number, seed, BotSkill::Novice)) {
      ++seed;
    }
    if (seed > kSeedsToTry) throw std::runtime_error(fmt::format("level {} is never won", number));
    const std::string path = fmt::format("{}/{:03}", kSeedsDir, number);
    if (!WriteFileAtomically(path, fmt::format("{}\n", seed))) {
      throw std::runtime_error("cannot write " + path);
    }
    fmt::print("{} seed={}\n", path, seed);
  }
}

// How often the bot wins each shipped level in the app, out of `plays` seeds.
void PrintWinRates(int first, int last, int plays, BotSkill skill) {
  for (int number = first; number <= last; ++number) {
    int wins = 0;
    for (int seed = 1; seed <= plays; ++seed) {
      wins += PlayTrial(number, seed, skill) ? 1 : 0;
    }
    fmt::print("level {} won {}/{}\n", number, wins, plays);
  }
}

void WriteLevels(int first, int last) {
  for (int number = first; number <= last; ++number) {
    const std::string path = kRecord.levels.PathOf(number);
    const LevelData level = Make(number);
    if (!WriteFileAtomically(path, LevelText(level))) {
      throw std::runtime_error("cannot write " + path);
    }
    fmt::print("{} moves={}\n", path, level.moves);
  }
}

}  // namespace
}  // namespace mm::column_drop

int main(int argc, char** argv) {
  int first = 1;
  int last = mm::column_drop::kShippedLevels;
  CLI::App parser("Makes the column-drop levels.");
  parser.add_option("--first", first, "The first level")->check(CLI::PositiveNumber);
  parser.add_option("--last", last, "The last level");
  bool seeds = false;
  parser.add_flag("--seeds", seeds, "Finds a winning seed for each shipped level instead");
  int rates = 0;
  parser.add_option("--rates", rates, "Prints how often each bot wins in this many plays instead");
  bool novice = false;
  parser.add_flag("--novice", novice, "With --rates, the novice bot plays");
  CLI11_PARSE(parser, argc, argv);

  try {
    if (rates > 0) {
      mm::column_drop::PrintWinRates(first, last, rates,
                                     novice ? mm::BotSkill::Novice : mm::BotSkill::Expert);
    } else if (seeds) {
      mm::column_drop::WriteWinningSeeds(first, last);
    } else {
      mm::column_drop::WriteLevels(first, last);
    }
  } catch (const std::exception& error) {
    fmt::print(stderr, "make_column_drop_levels: {}\n", error.what());
    return 1;
  }
}
