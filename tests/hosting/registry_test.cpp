#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "games/game_registry.h"
#include "hosting/flow/platform_games.h"
#include "tests/hosting/stub_game.h"
#include "tools/drive/level_player.h"

namespace mm {
namespace {

// The registry with the tap game in the first place that no built game takes.
std::vector<GameRecord> WithTapGame() {
  std::vector<GameRecord> games(kGames.begin(), kGames.end());
  const auto free =
      std::ranges::find_if(games, [](const GameRecord& game) { return !game.IsBuilt(); });
  *free = TapGameRecord(*free);
  return games;
}

TEST(Registry, EveryIdHasOneRecordInItsPlace) {
  for (int id = 1; id <= std::ssize(kGames); ++id) {
    ASSERT_NE(FindGame(kGames, id), nullptr);
    EXPECT_EQ(FindGame(kGames, id)->id, id);
  }
  EXPECT_EQ(FindGame(kGames, 0), nullptr);
  EXPECT_EQ(FindGame(kGames, std::ssize(kGames) + 1), nullptr);
}

TEST(Registry, BuiltGamesHaveLevelsAndABot) {
  for (const GameRecord& game : kGames) {
    if (!game.IsBuilt()) continue;
    EXPECT_FALSE(game.levels.folder.empty()) << game.name;
    EXPECT_NE(MakeBot(kGames, game.id), nullptr) << game.name;
  }
}

TEST(Registry, AGameAddedByItsRecordAloneIsPlayedThroughTheHost) {
  const std::vector<GameRecord> games = WithTapGame();
  const GameRecord& tapGame = *std::ranges::find(games, &MakeTapGame, &GameRecord::makeGame);
  Harness app({.games = games});

  StartAtLevel(app, tapGame.id, 1);
  EXPECT_TRUE(app.Find<TapGame>());
  EXPECT_TRUE(PlayLevel(app));

  EXPECT_EQ(app.Get<PlatformGames>().GameId(), tapGame.id);
  app.Until("ClaimRewards");
}

}  // namespace
}  // namespace mm
