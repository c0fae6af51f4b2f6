/*
 * Plays ten levels from a new game and takes a kPipeConnect level above 1 as the sign of a win.
 */
#include <gtest/gtest.h>

#include "hosting/flow/game_manager.h"
#include "hosting/records/game_id.h"
#include "tools/drive/journey.h"

namespace mm {
namespace {

TEST(SecondGame, ANewPlayerUnlocksAndWinsPipesWithinTenLevels) {
  Harness game;
  game.Start();
  PlayJourney(game, 10);
  EXPECT_GT(game.Get<GameManager>().getGameById(game_id::kPipeConnect).value().level, 1);
}

}  // namespace
}  // namespace mm
