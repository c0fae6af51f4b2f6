/*
 * Checks that the registry can be searched by id and that its built games can be played.
 */
#include <gtest/gtest.h>

#include "games/common/bot.h"
#include "games/game_registry.h"

namespace mm {
namespace {

TEST(Registry, EveryIdHasOneRecordInItsPlace) {
  // Ids run from 1 to the number of records without a gap.
  for (int id = 1; id <= std::ssize(kGames); ++id) {
    ASSERT_NE(FindGame(kGames, id), nullptr);
    EXPECT_EQ(FindGame(kGames, id)->id, id);
  }
  // Just outside that range the search gives null rather than a neighbouring record.
  EXPECT_EQ(FindGame(kGames, 0), nullptr);
  EXPECT_EQ(FindGame(kGames, std::ssize(kGames) + 1), nullptr);
}

TEST(Registry, BuiltGamesHaveLevelsAndABot) {
  for (const GameRecord& game : kGames) {
    // A place may be reserved for a game that is not built, which needs neither levels nor a bot.
    if (!game.IsBuilt()) continue;
    EXPECT_FALSE(game.levels.folder.empty()) << game.name;
    EXPECT_NE(MakeBot(kGames, game.id), nullptr) << game.name;
  }
}

}  // namespace
}  // namespace mm
