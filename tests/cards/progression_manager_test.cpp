/*
 * Tests levels, feature unlocks and deck visibility on a device rig without the home screen. The
 * fixture starts one device against a scripted backend; tests then change preferences, balances or
 * served files and often restart the device to see what was saved or loaded again. Several checks
 * run over the shipped level table and deck list, so an edit to that data can fail here without
 * any change in code.
 */
#include "cards/progression/progression_manager.h"

#include <gtest/gtest.h>

#include "cards/decks/deck_manager.h"
#include "cards/level_badge/level_reward_art.h"
#include "cards/road_to_fame/road_to_fame_level_view.h"
#include "cards/tiers/card_manager.h"
#include "core/data/reward_timers.h"
#include "engine/draw/picture_library.h"
#include "tests/support/service_rig.h"

namespace mm {
namespace {

class Progression : public testing::Test {
 protected:
  void SetUp() override { device.Start(); }

  DataManager& Hub() { return device.Hub(); }
  ProgressionManager& Levels() { return *Hub().progressionManager; }
  IDeckManager& Decks() { return *Hub().deckManagerInstance; }
  // Levels count from 1 and table rows from 0. A level without a row makes at() throw.
  int Threshold(int level) { return Levels().ProgressionTable().at(level - 1).discoballs; }
  std::vector<int> ShownDeckIds() {
    std::vector<int> ids;
    for (const CustomDeck& deck : Decks().CustomDecks())
      ids.push_back(deck.id);
    return ids;
  }

  // Declared before the device, which is built from it; members are created in this order and
  // destroyed in reverse.
  RigBackend backend;
  RigDevice device{backend};
};

TEST_F(Progression, DiscoBallsRaiseTheLevelOnceHoweverManyArePassed) {
  std::vector<std::pair<int, int>> levelUps;
  Hub().HandleUserLevelUp.Subscribe(
      Hub(), [&](int level, int progress) { levelUps.emplace_back(level, progress); });
  Hub().addDiscoballs(Threshold(2) - 1);
  EXPECT_TRUE(levelUps.empty());
  // Jumps over level 2 entirely. One event must arrive, naming level 3, with progress in whole
  // percent: one ball into a gap of 20 would give 5.
  Hub().setDiscoballs(Threshold(3) + 1);
  EXPECT_EQ(levelUps, (std::vector{std::pair{3, 100 / (Threshold(4) - Threshold(3))}}));
  EXPECT_EQ(Hub().UserData().currentLevel, 3);
}

TEST_F(Progression, UnlockingATierGivesOneOfItsCards) {
  Levels().OnFeatureUnlocked(FEATURES::GOLD_CARD);
  device.Restart();
  EXPECT_TRUE(Levels().IsFeatureUnlocked(FEATURES::GOLD_CARD));
  // Still one after the restart, so the gift is saved and is not handed out a second time.
  EXPECT_EQ(device.Get<CardManager>().GetCardByType(3)->amount, 1);
  EXPECT_EQ(Hub().UserData().cards, 6);
}

TEST_F(Progression, AFeatureWithoutARowStaysLocked) {
  // No table row has this feature. Both calls must do nothing, and the level reported for it lies
  // beyond any a player could reach.
  const auto unknown = static_cast<FEATURES>(40);
  Levels().OnFeatureUnlocked(unknown);
  Levels().SetOnBoardingComplete(unknown);
  EXPECT_FALSE(Levels().IsFeatureUnlocked(unknown));
  EXPECT_GT(Levels().GetFeatureUnlockLevel(unknown), 1'000'000);
}

TEST_F(Progression, AnUpdateFromBeforeTheTableKeepsTheOldUnlocks) {
  // Recreates the preferences of an earlier install: enough disco balls for level 3, one unlock
  // under its own key and no mark of the table system.
  device.Prefs().SetInt("discoballs", Threshold(3));
  device.Prefs().SetInt("is_leaderboard_unlocked", 1);
  device.Prefs().DeleteKey("current_progression_system");
  device.Prefs().SetString("app_version", "0.1");
  device.Restart();
  EXPECT_EQ(Hub().UserData().currentLevel, 3);
  EXPECT_TRUE(Levels().IsFeatureUnlocked(FEATURES::LEADERBOARD));
  // The introduction counts as done too, so a player who already had the feature is not walked
  // through it. Tournaments had no old unlock and stay locked.
  EXPECT_TRUE(Levels().IsOnBoardingComplete(FEATURES::LEADERBOARD));
  EXPECT_FALSE(Levels().IsFeatureUnlocked(FEATURES::TOURNAMENTS));
}

TEST_F(Progression, ARewardPaysCashAndUnlimitedTimeOnly) {
  const int cash = Hub().UserData().cash;
  // The third reward carries the value 2, and deck 2 must still be locked afterwards: claiming
  // pays out the first two rewards and leaves decks alone.
  Levels().ClaimLevelUpReward(
      {{.type = 1, .value = 1000}, {.type = 10, .value = 3600}, {.type = 7, .value = 2}});
  EXPECT_EQ(Hub().UserData().cash, cash + 1000);
  EXPECT_EQ(Hub().rewardTimersManager->GetCardsUnlimitedEpoch(), 3600);
  EXPECT_TRUE(Decks().GetDeckById(2)->isLocked);
}

TEST_F(Progression, EveryShippedLevelGivesSomethingThatHasArt) {
  for (int feature = 0; feature <= static_cast<int>(FEATURES::LEADERBOARD); ++feature) {
    // A feature without a row reports an enormous level, so this bound also catches a row missing
    // from the table.
    EXPECT_LE(Levels().GetFeatureUnlockLevel(static_cast<FEATURES>(feature)), 21) << feature;
  }
  using Road = RoadToFameLevelView;
  for (const ProgressionLevel& row : Levels().ProgressionTable()) {
    const LevelRewardArt art = RewardArtOf(row);
    for (const Sprite& sprite :
         {art.image, art.mask, art.name, Road::RewardSprite(row, Road::State::Current),
          Road::RewardSprite(row, Road::State::Pending)}) {
      EXPECT_TRUE(Hub().Pictures().Exists(sprite)) << row.level << ": " << sprite;
    }
    if (row.FirstReward().type != static_cast<int>(REWARD_TYPE::DECK)) continue;
    // Table and deck list state the link separately: the level that rewards a deck must be the one
    // the deck names as its source.
    EXPECT_EQ(Decks().GetDeckById(row.FirstReward().value).value().source, row.level);
  }
  // Levels past the end repeat the last row's reward, so that has to be something a player can be
  // given again and again.
  EXPECT_TRUE(Levels().ProgressionTable().back().IsCashReward());
  EXPECT_FALSE(ProgressionLevel().IsCashReward()) << "a level without rewards";
}

TEST_F(Progression, ALevelUnlocksItsDeckWhichThenSortsBeforeTheLockedOnes) {
  EXPECT_EQ(ShownDeckIds(), (std::vector{1, 2, 3, 4, 5, 6, 7, 8}));
  // A deck opens once the level is past its source, hence the + 1.
  Hub().InvokeUserLevelUpEvent(Decks().GetDeckById(5)->source + 1, 0);
  device.Restart();
  // The unlocked decks 1 and 5 come first, then the locked ones in their former order.
  EXPECT_EQ(ShownDeckIds(), (std::vector{1, 5, 2, 3, 4, 6, 7, 8}));
  EXPECT_EQ(backend.EventInfos(EVENT_TYPE::DECK_UNLOCK), std::vector<std::string>{"5"});
}

TEST_F(Progression, ADeckIsHiddenUntilBothOfItsPicturesAreOnTheDevice) {
  // Needs a second device, because the fixture's own has already started with every picture
  // answered.
  backend.Fail("deck_5_locked.png");
  RigDevice other(backend);
  other.Start();
  IDeckManager& decks = *other.Hub().deckManagerInstance;
  EXPECT_EQ(decks.CustomDecks().size(), 7u);
  other.Wait(1);
  backend.AnswerNormally();
  // The backend answers again, but the count changes only after the device has had time to retry,
  // with no restart.
  EXPECT_EQ(decks.CustomDecks().size(), 7u);
  other.Wait(1);
  EXPECT_EQ(decks.CustomDecks().size(), 8u);
}

TEST_F(Progression, AnAddressThatNamesNoPlainFileIsNeverShown) {
  // The last path parts are two dots and one dot, neither of which can be the name of a picture
  // file.
  backend.Serve("deck_list_0.550.json", R"([{"id": 40, "is_visible": true,
      "asset_url": "https://content.merrymaze.invalid/..",
      "locked_asset_url": "https://content.merrymaze.invalid/a/."}])");
  device.Restart();
  // Shows that the served list was read; otherwise the count of 8 below would prove nothing.
  ASSERT_TRUE(Decks().GetDeckById(40));
  EXPECT_EQ(ShownDeckIds().size(), 8u);
}

TEST_F(Progression, AnUnknownCurrentDeckIsTheFirst) {
  Hub().SetCurrentDeck(404);
  EXPECT_EQ(Decks().GetDeckSprite(Decks().GetCurrentDeck()), "deck_1");
}

}  // namespace
}  // namespace mm
