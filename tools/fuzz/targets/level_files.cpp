// The input is an object that holds a level's text under the path of its file.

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

}  // namespace

void TryInput(std::string_view input) {
  const Json files = Json::Parse(input).value_or(Json());
  for (const auto& [path, text] : files.Members()) {
    const int level = ParseInt(std::filesystem::path(path).stem().string()).value_or(0);
    for (const GameRecord& game : kGames) {
      if (level < 1 || game.levels.folder.empty() || path != game.levels.PathOf(level)) continue;
      Trial trial;
      trial.Game().System().assets.Mount("trial", {{path, text.AsString()}});
      PlayAndLeave(trial.Game(), game.id, level);
    }
  }
}

}  // namespace mm::fuzz
