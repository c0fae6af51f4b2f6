#include <gtest/gtest.h>

#include "tools/drive/journey.h"
#include "tools/drive/monkey.h"

namespace mm {
namespace {

// A journey and a monkey throw when the app has a fault or the player gets stuck.

std::map<std::string, Preferences::Value> StoredAfterAJourney(uint64_t seed) {
  Harness game({.platform = {.seed = seed}});
  game.Start();
  PlayJourney(game, 8);
  std::map<std::string, Preferences::Value> stored;
  for (const std::string& key : game.Prefs().Keys())
    stored[key] = *game.Prefs().Find(key);
  // The server's secret must not follow from any seed.
  stored.erase("token");
  return stored;
}

TEST(MainRoad, TheSeedAloneDecidesWhatIsStored) {
  const auto first = StoredAfterAJourney(5);
  EXPECT_EQ(first, StoredAfterAJourney(5));
  EXPECT_NE(first, StoredAfterAJourney(6));
}

TEST(MainRoad, APlayerWithNoNetworkGetsPastTheShippedParties) {
  Harness game({.platform = {.offline = true}});
  game.Start();
  EXPECT_NO_THROW(PlayJourney(game, 40));
}

class MainRoadMonkey : public testing::TestWithParam<uint64_t> {};

TEST_P(MainRoadMonkey, LeavesANewAndALaterGamePlayable) {
  Harness game({.platform = {.seed = GetParam()}});
  game.Start();
  RunMonkey(game, 200);
  PlayJourney(game, 15);
  game.Restart();
  RunMonkey(game, 300);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MainRoadMonkey, testing::Range<uint64_t>(1, 5));

}  // namespace
}  // namespace mm
