#include <fmt/format.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "games/game_registry.h"
#include "platform/asset_store.h"
#include "tools/drive/harness.h"
#include "tools/drive/script.h"

namespace mm {
namespace {

// `levels` gives every game with shipped levels, from the first that a player opens to the last
// file of its list, so that a survey of every board misses none and asks for none past the end.
TEST(LevelsCommand, ListsEachGamesShippedLevelsUpToTheLastFile) {
  Harness app;
  std::ostringstream out;
  Script script(app, out);
  script.RunLine("levels");

  std::istringstream printed(out.str());
  for (const GameRecord& game : kGames) {
    std::string line;
    ASSERT_TRUE(std::getline(printed, line)) << "no line for game " << game.id;
    const AssetStore& assets = app.System().assets;
    int last = game.levels.first;
    while (assets.Read(game.levels.PathOf(last + 1)))
      ++last;
    EXPECT_TRUE(assets.Read(game.levels.PathOf(last))) << game.levels.folder;
    EXPECT_EQ(line, fmt::format("game={} first=1 last={}", game.id, last));
  }
  std::string extra;
  EXPECT_FALSE(std::getline(printed, extra)) << extra;
}

}  // namespace
}  // namespace mm
