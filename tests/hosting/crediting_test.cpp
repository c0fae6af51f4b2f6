/*
 * Wins levels and compares the player's cards, stars and progress towards the next game with their
 * values before. Data that the app reads while starting has to be in place before Boot.
 */
#include "core/data/reward_timers.h"
#include "tests/hosting/hosting_test.h"

namespace mm {
namespace {

using Crediting = HostingTest;

// A hard level moves the bar by 2, and its former value is kept as previous. Under the unlimited
// timer the card count stays as it was.
TEST_F(Crediting, AWinMovesTheNextGameBarAndAnUnlimitedCardIsNotReturned) {
  Hub().rewardTimersManager->AddUnlimitedCards(600);
  script.gldLevel = kHardLevel;
  StartLevel();
  const int cards = User().cards;
  const int progress = Games().getGameProgression().current;
  Win();
  EXPECT_EQ(User().cards, cards);
  EXPECT_EQ(Games().getGameProgression().previous, progress);
  EXPECT_EQ(Games().getGameProgression().current, progress + 2);
}

class ATableWithoutMultipliers : public HostingTest {
  void SetUp() override {
    const std::string path = "content/quarbles/assets/games_data/fail_rates/levels_" +
                             app.System().options.appVersion + ".json";
    // The table must be mounted before Boot. Its only entry gives a difficulty and no multipliers.
    app.System().assets.Mount(
        "test",
        {{path, R"({"level_data": [{"game_id": 3, "data": [{"Level": 2, "difficulty": 2}]}]})"}});
    Boot();
  }
};

// Difficulty 2 in the table makes level 2 very hard, yet without multipliers the win pays a single
// star.
TEST_F(ATableWithoutMultipliers, StillSetsDifficultiesAndPaysOne) {
  script.gldLevel = 2;
  StartLevel();
  EXPECT_EQ(Host().Difficulty, LEVEL_DIFFICULTY::VERY_HARD);
  Win();
  EXPECT_EQ(User().stars, 1);
}

}  // namespace
}  // namespace mm
