/*
 * Checks the state that the data hub keeps: that the profile in memory and the preferences agree,
 * that missing or damaged values are read as usable ones, and that cards, purchases, debts and the
 * play mode come out right. The tests start the hub without a scene, change something through the
 * hub or directly in the preferences, and read it back, often by the other way. A second StartHub
 * within a test is a restart: it quits the app and loads again from the same folder.
 */
#include <functional>
#include <limits>
#include <utility>

#include "core/content/asset_downloader.h"
#include "core/data/data_mode_manager.h"
#include "core/data/reward_timers.h"
#include "core/data/stored_userdata.h"
#include "core/settings/card.h"
#include "core/settings/game_card.h"
#include "core/settings/platform_settings.h"
#include "core/settings/settings_manager.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/parties/tasks/task_offer.h"
#include "platform/files.h"
#include "tests/core/core_test.h"

namespace mm {
namespace {

using DataHub = CoreTest;

TEST_F(DataHub, TheProfileAndThePreferencesStayInStep) {
  StartHub();
  Hub().setCash(30);
  std::vector<int> seen;
  // The handler reads the preference while the change is being announced, so the third number
  // shows that the new cash, 30 - 50 = -20, was stored by then.
  Hub().OnCashUpdate.Subscribe(
      Hub(), [&](int before, int after) { seen = {before, after, Prefs().GetInt("cash")}; });
  Hub().addCash(-50);
  EXPECT_EQ(seen, (std::vector{30, -20, 30}));

  Hub().addStars(10);
  Hub().addStars(-4);
  Hub().addDiscoballs(2);
  Hub().AddDice(3);
  Hub().UseRollDice();
  // The streak keeps its highest value: 5 followed by 3 is stored as 5. In the same way
  // total_stars counts gains alone, so 10 and then -4 leave 6 stars and a total of 10.
  Hub().setWeeklyStreak(5);
  Hub().setWeeklyStreak(3);
  Hub().toggleSfxSetting();
  Hub().setUserName("Ann");
  Hub().SetCurrentSpot(4);

  Userdata stored = Userdata::get(Hub());
  EXPECT_EQ(stored.stars, 6);
  EXPECT_EQ(stored.total_stars, 10);
  EXPECT_EQ(stored.weekly_streak, 5);
  EXPECT_EQ(stored.settings, (std::vector{1, 1, 0, 1}));
  // These two fields are taken from the profile in memory, which leaves them out of the comparison
  // of the two texts below.
  stored.next_card_at = Hub().UserData().next_card_at;
  stored.platform_mode = Hub().UserData().platform_mode;
  EXPECT_EQ(ToJson(stored), ToJson(Hub().UserData()));
}

TEST_F(DataHub, ANumberOfTheProfileReadAloneIsTheOneThatTheWholeProfileHolds) {
  StartHub();
  Prefs().SetInt("discoballs", 7);
  Prefs().SetInt("platform_mode_status", 2);
  // Two of the four members compared below are now stored and two are absent, so both ways of
  // reading a number are covered.
  Prefs().DeleteKey("current_level");
  Prefs().DeleteKey("badge_id");
  const Userdata whole = Userdata::get(Hub());
  for (int Userdata::* member : {&Userdata::currentLevel, &Userdata::discoballs,
                                 &Userdata::badge_id, &Userdata::platform_mode}) {
    EXPECT_EQ(Userdata::getNumber(Hub(), member), whole.*member);
  }
  EXPECT_EQ(Userdata::getNumber(Hub(), &Userdata::currentLevel), 1) << "absent, so its fallback";
  EXPECT_EQ(Userdata::getNumber(Hub(), &Userdata::discoballs), 7);
}

TEST_F(DataHub, AKeptProfileIsReadAgainAfterEveryChangeOfItsKeys) {
  StartHub();
  StoredUserdata kept;
  // The one kept profile lives through all the writes, so a write that it missed would show as an
  // old value next to the fresh reading.
  const auto expectFresh = [&](std::string_view after) {
    EXPECT_EQ(ToJson(kept.Get(Hub())), ToJson(Userdata::get(Hub()))) << after;
  };
  expectFresh("the first reading");
  // The writes run in this order and add up. Deleting everything comes last, since it wipes what
  // the others stored.
  const std::pair<std::string_view, std::function<void()>> kWrites[] = {
      {"a number", [&] { Prefs().SetInt("cash", 41); }},
      {"a text", [&] { Prefs().SetString("token", "another"); }},
      {"the party's progress", [&] { Prefs().SetFloat("scene_progress", 40); }},
      {"the toggles", [&] { Hub().toggleSfxSetting(); }},
      {"a deleted number", [&] { Prefs().DeleteKey("current_level"); }},
      {"the next card's date", [&] { Prefs().SetString("next_card_at", "2030-05-01T10:00"); }},
      {"another account", [&] { Userdata::save(Hub(), {.user_id = "u2", .cash = 5}); }},
      {"another key", [&] { Prefs().SetString("events", "[]"); }},
      {"everything deleted", [&] { Prefs().DeleteAll(); }},
  };
  for (const auto& [what, write] : kWrites) {
    write();
    expectFresh(what);
  }
}

TEST_F(DataHub, AKeptProfileWithoutANextCardDateIsDatedAtEachReading) {
  StartHub();
  // Without the key the date is worked out at the reading, so two seconds of waiting must move it.
  // A copy kept from the first reading would give the same text twice.
  Prefs().DeleteKey("next_card_at");
  StoredUserdata kept;
  const std::string first = kept.Get(Hub()).next_card_at;
  Wait(2);
  const std::string later = kept.Get(Hub()).next_card_at;
  EXPECT_NE(later, first);
  EXPECT_EQ(later, Userdata::get(Hub()).next_card_at);
}

TEST_F(DataHub, AStoredPartyProgressOutsideAPercentageIsBroughtBackIntoIt) {
  StartHub();
  // NaN is a case of its own because each ordered comparison with it is false, so a clamp made of
  // comparisons could let it through. It is read as 0, -3e38 also as 0, 250 as 100, and 42.5 stays
  // as it is.
  const std::pair<float, float> kCases[] = {
      {-3e38f, 0}, {std::numeric_limits<float>::quiet_NaN(), 0}, {250, 100}, {42.5f, 42.5f}};
  for (const auto& [stored, read] : kCases) {
    Prefs().SetFloat("scene_progress", stored);
    EXPECT_EQ(Userdata::get(Hub()).scene_progress, read) << stored;
  }
}

TEST_F(DataHub, AStoredTaskWithANegativeIdOrPriceIsReadAsAnOrdinaryFreeTask) {
  StartHub();
  // The damage is done in the stored text, past the hub's own setters. The scenes and tasks are
  // copied, changed and collected in new arrays, which then replace the whole stored value.
  Json scenes = Json::Parse(Prefs().GetString("user_scenes")).value();
  Json damaged = Json::Array();
  for (Json scene : scenes.Items()) {
    Json tasks = Json::Array();
    for (Json task : scene["tasks"].Items()) {
      if (task["task_order"].AsInt() == 1) task.Set("task_id", TaskOffer::kWholeParty);
      if (task["task_order"].AsInt() == 2) task.Set("price", std::numeric_limits<int>::min());
      tasks.Push(std::move(task));
    }
    scene.Set("tasks", std::move(tasks));
    damaged.Push(std::move(scene));
  }
  Prefs().SetString("user_scenes", damaged.Dump());
  const std::vector<PartyTask> tasks = Hub().getTasksBySceneId(kFirstPartyId);
  // With no tasks the loop below would check nothing and the test would still pass.
  ASSERT_FALSE(tasks.empty());
  for (const PartyTask& task : tasks) {
    EXPECT_GE(task.task_id, 0) << task.task_order;
    EXPECT_GE(task.price, 0) << task.task_order;
  }
}

TEST_F(DataHub, ThePartiesReadFollowWhatIsStoredWhoeverStoredIt) {
  StartHub();
  const auto isSeen = [this](int order) {
    for (const PartyTask& task : Hub().getTasksBySceneId(kFirstPartyId)) {
      if (task.task_order == order) return task.seen;
    }
    ADD_FAILURE() << "no task " << order;
    return false;
  };
  ASSERT_FALSE(isSeen(2));
  const std::string unseen = Prefs().GetString("user_scenes");
  Hub().SetSeenTask(kFirstPartyId, 2);
  EXPECT_TRUE(isSeen(2));
  // The stored text must have changed, or putting the old one back below would prove nothing.
  EXPECT_NE(Prefs().GetString("user_scenes"), unseen);

  // This write goes around the hub. A list of parties that the hub kept without looking at the
  // store would still show the task as seen.
  Prefs().SetString("user_scenes", unseen);
  EXPECT_FALSE(isSeen(2));
}

TEST_F(DataHub, ADebtOutlivesARestart) {
  StartHub();
  // Taking away the present amount and 40 more ends at -40 whatever the hub started with: from 100
  // it adds -140.
  Hub().addCash(-Hub().UserData().cash - 40);
  Hub().addStars(-Hub().UserData().stars - 3);
  StartHub();
  EXPECT_EQ(Hub().UserData().cash, -40);
  EXPECT_EQ(Hub().UserData().stars, -3);
}

TEST_F(DataHub, ALevelNeedsACardOrUnlimitedTime) {
  StartHub();
  Hub().setCards(1);
  // The only card pays for the first start and the second is refused. Under unlimited time the
  // third start succeeds with no card left, and total_cards matches the two starts that went
  // through.
  EXPECT_TRUE(Hub().StartGameCard());
  EXPECT_FALSE(Hub().StartGameCard());
  Hub().rewardTimersManager->AddUnlimitedCards(60);
  EXPECT_TRUE(Hub().StartGameCard());
  EXPECT_EQ(Hub().UserData().cards, 0);
  EXPECT_EQ(Hub().UserData().total_cards, 2);
}

TEST_F(DataHub, APurchaseIsCreditedBeforeItIsAnnounced) {
  StartHub();
  const Userdata before = Hub().UserData();
  // Read before the purchase, as the amount is needed for the sum after the restart.
  const int giftCash = Hub().getGiftBoxById(1).cash;
  StoreItem bundle;
  bundle.coins = 500;
  bundle.packs = {{.packId = 2, .amount = 3}};
  bundle.gifts = {{.giftId = 1, .amount = 2}};
  bundle.diceAmount = 4;
  bundle.unlimitedCards = 60;
  std::vector<int> announcedCash;
  // The handler notes the cash at the moment of the announcement, so crediting the coins after it
  // would leave the old amount in the list.
  Hub().handlePurchaseComplete.Subscribe(
      Hub(), [&](bool, const StoreItem*) { announcedCash.push_back(Hub().UserData().cash); });

  // A failed purchase is announced as well but credits nothing. The list therefore holds the old
  // cash first, and the cash with 500 more second.
  Hub().OnItemPurchaseComplete(false, &bundle, -1);
  EXPECT_EQ(Hub().UserData().is_payer, 0);
  Hub().OnItemPurchaseComplete(true, &bundle, -1);

  EXPECT_EQ(announcedCash, (std::vector{before.cash, before.cash + 500}));
  EXPECT_EQ(Prefs().GetInt("is_payer"), 1);
  // Three packs of type 2 add three times the default pack size, both to the count of all cards
  // and to that card's own amount.
  EXPECT_EQ(Hub().UserData().cards, before.cards + 3 * Hub().GetDefaultPackSize());
  EXPECT_EQ(Hub().GetCardByType(2)->amount, 3 * Hub().GetDefaultPackSize());
  EXPECT_EQ(Hub().UserData().currentDiceAmount, 4);
  EXPECT_TRUE(Hub().rewardTimersManager->IsCardsUnlimited());

  // The gift boxes' cash waits in the bank until the next start.
  StartHub();
  EXPECT_EQ(Hub().UserData().cash, before.cash + 500 + 2 * giftCash);
  EXPECT_EQ(Hub().UserData().bankedCash, 0);
}

TEST_F(DataHub, WithoutPartiesOrVipTheModeIsStars) {
  options.offline = true;
  StartHub();
  // A finished party with no other on offer leaves stars as the mode.
  Hub().setCurrentScene(2);
  Hub().setSceneProgress(100);
  Get<DataModeManager>().CompleteMode();
  EXPECT_EQ(Prefs().GetInt("platform_mode_status"), PLATFORM_MODE::LEGACY_STARS);

  // The stored mode is forced to VIP, and loading has to turn it back to stars and drop the
  // onboarding key.
  Prefs().SetInt("platform_mode_status", PLATFORM_MODE::VIP);
  Prefs().SetInt("onboarding_vip", 1);
  Get<DataModeManager>().Load();
  EXPECT_EQ(Get<DataModeManager>().GetCurrentMode(), PlatformMode::Stars);
  EXPECT_FALSE(Prefs().HasKey("onboarding_vip"));

  // With the party unfinished again, the same call chooses parties.
  Hub().setSceneProgress(0);
  Get<DataModeManager>().CompleteMode();
  EXPECT_EQ(Get<DataModeManager>().GetCurrentMode(), PlatformMode::Parties);
}

TEST_F(DataHub, WithoutPartiesLeftTheVipBoardStartsAndOutlivesARestart) {
  StartHub();
  Hub().setDiscoballs(160);
  Hub().OnFeatureUnlocked(FEATURES::TOURNAMENTS);
  StartHub();
  Wait(5);
  // The bundle is written straight to the path where the downloader looks for it, as an archive
  // with one empty entry.
  WriteFileAtomically(Get<AssetDownloader>().GetBundlePath(SettingsManager::VIP_BUNDLE),
                      WriteZip({{"data/lounge", ""}}));
  // The last party at 100 percent leaves none to play.
  Hub().setCurrentScene(Hub().GetLastAvailableScene());
  Hub().setSceneProgress(100);
  // No board exists yet, so the one found below comes from completing the mode.
  EXPECT_FALSE(Hub().boardService);

  Get<DataModeManager>().CompleteMode();
  EXPECT_EQ(Get<DataModeManager>().GetCurrentMode(), PlatformMode::VIP);
  EXPECT_TRUE(Hub().boardService);
  EXPECT_EQ(Hub().UserData().currentBoardId, 1);

  StartHub();
  EXPECT_TRUE(Hub().boardService);
}

}  // namespace
}  // namespace mm
