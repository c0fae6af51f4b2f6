// Lets the bot play the connect-the-dots levels through the real app, prints how often it wins
// and, with --write, first sets each level's moves from what it needed. With --novice the novice
// plays, and --write only adds the moves that it needs. Run it in the repository.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <regex>

#include "games/connect_dots/levels/level_builder.h"
#include "games/connect_dots/levels/level_table.h"
#include "tools/bots/connect_dots_trial.h"
#include "tools/bots/tuner.h"
#include "tools/levels/tune_connect_dots/difficulty.h"

namespace mm::connect_dots {
namespace {

constexpr int kAmpleMoves = 99;
// The games that set the moves are not the ones that check them.
constexpr uint64_t kFirstTuningSeed = 1001;
constexpr double kRandomBoardWinRate = 0.8;
// A new player should win the first levels seven times in ten; the moves are set for a little more,
// since the games that check it are not the ones that set it.
constexpr double kNoviceTuningWinRate = 0.8;
constexpr int kLastNoviceLevel = 15;
constexpr char kSeedFolder[] = "tests/connect_dots/winning_seeds";

struct Options : TunerOptions {
  bool randomBoards = false;
  bool novice = false;
};

bool IsRandomBoard(int level) {
  return FromJson<gldLevelData>(ReadFileOrThrow(DuvireDizo_GLD::PathOf(level)))
      .value()
      .useBoardPool;
}

std::vector<TrialResult> Play(int level, int games, uint64_t firstSeed, std::optional<int> moves,
                              BotSkill skill = BotSkill::Expert) {
  std::vector<TrialResult> results;
  for (int game = 0; game < games; ++game) {
    results.push_back(PlayTrial({level, firstSeed + game, moves, "data", skill}));
  }
  return results;
}

int MovesNeeded(int level, int games, BotSkill skill, double winRate) {
  std::vector<int> needed;
  for (const TrialResult& result : Play(level, games, kFirstTuningSeed, kAmpleMoves, skill)) {
    needed.push_back(result.movesUsed);
  }
  return MovesFor(needed, winRate);
}

// Only the number is replaced, so that the file keeps its layout. The novice only ever adds
// moves to what the expert's tuning gave.
void SetMoves(int level, const Options& options) {
  const std::string path = DuvireDizo_GLD::PathOf(level);
  const std::string text = ReadFileOrThrow(path);
  const std::regex member(R"re("(levelMoves|movesCount)": (\d+))re");
  int moves = 0;
  if (std::smatch current; options.novice && std::regex_search(text, current, member)) {
    moves = std::max(std::stoi(current[2]),
                     MovesNeeded(level, options.games, BotSkill::Novice, kNoviceTuningWinRate));
  } else {
    moves = MovesNeeded(level, options.games, BotSkill::Expert, WantedWinRate(level));
  }
  WriteFileOrThrow(path, std::regex_replace(text, member, fmt::format(R"("$1": {})", moves)));
}

// With --novice, a row also gets what the novice needs on the first levels.
void SetMoveTable(const Options& options) {
  std::vector<std::vector<int>> needed(RandomBoards::kMoveRows);
  std::vector<std::vector<int>> noviceNeeded(RandomBoards::kMoveRows);
  for (int level = options.first; level <= options.last; ++level) {
    if (!IsRandomBoard(level)) continue;
    const uint64_t firstSeed = kFirstTuningSeed * level;
    for (const TrialResult& result : Play(level, options.games, firstSeed, kAmpleMoves)) {
      needed[MoveTableRow(result.goalSum)].push_back(result.movesUsed);
    }
    if (!options.novice || level > kLastNoviceLevel) continue;
    for (const TrialResult& result :
         Play(level, options.games, firstSeed, kAmpleMoves, BotSkill::Novice)) {
      noviceNeeded[MoveTableRow(result.goalSum)].push_back(result.movesUsed);
    }
  }

  std::vector<std::string> rows;
  int moves = 0;
  for (size_t row = 0; row < needed.size(); ++row) {
    if (!needed[row].empty()) moves = std::max(moves, MovesFor(needed[row], kRandomBoardWinRate));
    // The novice's rows raise only themselves, not those of the larger goals after them.
    int rowMoves = moves;
    if (!noviceNeeded[row].empty()) {
      rowMoves = std::max(moves, MovesFor(noviceNeeded[row], kNoviceTuningWinRate));
    }
    rows.push_back(fmt::format(R"(    {{"moveAddition": [{}, {}, {}]}})", rowMoves, rowMoves + 1,
                               rowMoves + 2));
  }
  const std::string text = ReadFileOrThrow(DuvireDizo_GLD::kRandomBoardsPath);
  WriteFileOrThrow(DuvireDizo_GLD::kRandomBoardsPath,
                   fmt::format("{}\"movesList\": [\n{}\n  ]\n}}\n",
                               text.substr(0, text.find("\"movesList\"")), fmt::join(rows, ",\n")));
}

void Tune(int level, const Options& options) {
  if (options.write && !IsRandomBoard(level)) SetMoves(level, options);
  ReportTrials(level, options, options.novice, PlayTrial, kSeedFolder);
}

}  // namespace
}  // namespace mm::connect_dots

int main(int argc, char** argv) {
  mm::connect_dots::Options options;
  options.last = 80;
  options.games = 20;
  CLI::App parser("Measures and sets the moves of the connect-the-dots levels.");
  mm::AddTunerOptions(parser, options, "Set the moves, and record a winning seed");
  parser.add_flag("--random-boards", options.randomBoards, "Set the random boards' move table");
  parser.add_flag("--novice", options.novice,
                  "Let the novice play; with --write, add the moves that it needs");
  CLI11_PARSE(parser, argc, argv);

  constexpr char kName[] = "tune_connect_dots";
  if (options.randomBoards) {
    return mm::RunTuner(kName, [&] { mm::connect_dots::SetMoveTable(options); });
  }
  return mm::TuneLevels(kName, options, [&](int level) { mm::connect_dots::Tune(level, options); });
}
