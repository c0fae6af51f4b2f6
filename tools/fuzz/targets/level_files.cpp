// The input is an object that holds a level's text under the path of its file.

#include <algorithm>

#include "games/game_registry.h"
#include "hosting/flow/platform_games.h"
#include "platform/strings.h"
#include "tools/drive/journey.h"
#include "tools/drive/level_player.h"
#include "tools/fuzz/common/trial.h"

namespace mm::fuzz {
namespace {

constexpr float kIntroSeconds = 10;
constexpr float kBotPatience = 3;

// The level need not be winnable, but the player must get back to a home that works.
void PlayAndLeave(Harness& game, int gameId, int level) {
  game.Start();
  // The home's greetings go first, as a player's would; one left open lies over the level.
  PlayJourney(game, 0);
  OpenLevel(game, gameId, level);
  const PlatformGames& host = game.Get<PlatformGames>();
  if (game.WaitFor([&] { return host.IsGameRunning; }, kIntroSeconds)) {
    WaitUntilLevelRuns(game);
    if (!TryToFinishLevel(game, 1, kBotPatience)) {
      game.Tap("LevelSettings");
      game.Tap("LeaveButton");
      game.Tap("QuitLevelButton");
    }
  }
  PlayJourney(game, 0);
}

// A pool's layout is picked at random, so the mutated one stands in for every layout of it; the
// first level past the shipped list plays it.
void PlayPoolLayout(const GameRecord& game, const std::string& text) {
  Trial trial;
  AssetStore& assets = trial.Game().System().assets;
  const int shipped = game.levels.Count(assets);
  FileMap layouts;
  for (int layout = 1; layout <= std::max(game.pool.Count(assets), 1); ++layout) {
    layouts[game.pool.PathOf(layout)] = text;
  }
  assets.Mount("trial", layouts);
  PlayAndLeave(trial.Game(), game.id, game.levels.first + shipped);
}

void PlayLevelFile(const GameRecord& game, FileMap files, int number) {
  Trial trial;
  trial.Game().System().assets.Mount("trial", std::move(files));
  PlayAndLeave(trial.Game(), game.id, number);
}

void TryFile(const std::string& path, const std::string& text, int number) {
  for (const GameRecord& game : kGames) {
    if (!game.pool.folder.empty() && path == game.pool.PathOf(number)) {
      PlayPoolLayout(game, text);
      continue;
    }
    // The other version's level plays with the data file that picks that version.
    const OtherVersion& other = game.otherVersion;
    if (!other.levels.folder.empty() && path == other.levels.PathOf(number)) {
      PlayLevelFile(game,
                    {{path, text}, {std::string(other.pickerPath), std::string(other.pickerText)}},
                    number);
      continue;
    }
    if (game.levels.folder.empty() || path != game.levels.PathOf(number)) continue;
    PlayLevelFile(game, {{path, text}}, number);
  }
}

}  // namespace

void TryInput(std::string_view input) {
  const Json files = Json::Parse(input).value_or(Json());
  for (const auto& [path, text] : files.Members()) {
    const int number = ParseInt(std::filesystem::path(path).stem().string()).value_or(0);
    if (number >= 1) TryFile(path, text.AsString(), number);
  }
}

}  // namespace mm::fuzz
