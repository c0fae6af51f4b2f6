/*
 * Checks the rules that take a player through the parties: which tasks are on offer, what they
 * charge and pay, when a party is finished, and how breaks, gifts, ranks and downloads bear on
 * that. The first tests call a UserScene directly, with dates given by hand. The fixture's tests
 * act on a started RigDevice and read the outcome back from the user data, using Restart and Away
 * where a rule must hold across a new start or the passing of time. The last test makes its own
 * backend, because the bundle has to be served before the device starts.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/data/data_mode_manager.h"
#include "core/settings/settings_manager.h"
#include "core/settings/stored_parties.h"
#include "meta/parties/badges/profile_badge_service.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "platform/time_units.h"
#include "platform/zip_archive.h"
#include "tests/support/service_rig.h"

namespace mm {
namespace {

TEST(UserScene, OffersTasksWhoseConditionsAreBuiltAndCountsTheLeadingOnesThatTheStarsPayFor) {
  // Task 2 needs task 1, which is built; task 3 also needs task 2, which is not, so it is
  // withheld; tasks 4 and 5 need nothing. The prices on offer add up to 5, 15 and 18 in order.
  // With 12 stars the count stops at one: the 7 left would pay for task 5, but task 4 comes first.
  const UserScene scene{.tasks = {{.task_order = 1, .status = TASK_STATUS::BUILT},
                                  {.task_order = 2, .condition_order = {{1}}, .price = 5},
                                  {.task_order = 3, .condition_order = std::vector{1, 2}},
                                  {.task_order = 4, .price = 10},
                                  {.task_order = 5, .price = 3}}};
  std::vector<int> orders;
  for (const PartyTask& task : scene.AvailableTasks(0).available)
    orders.push_back(task.task_order);
  EXPECT_EQ(orders, (std::vector{2, 4, 5}));
  for (const auto& [stars, affordable] : {std::pair(4, 0), {5, 1}, {12, 1}, {18, 3}}) {
    EXPECT_EQ(scene.AvailableTasks(stars).affordable, affordable) << stars;
  }
}

TEST(UserScene, ABreakEndsAtMidnight) {
  // Days are counted by the calendar and the starting day is the first. A two-day break begun at
  // 23:00 on the 10th is therefore over at 00:00 on the 12th, after only 25 hours.
  const UserScene scene{.vipBreak = 2, .vipBreakStartDate = DateTime(2030, 5, 10, 23, 0)};
  EXPECT_TRUE(scene.IsVipBreakActive(DateTime(2030, 5, 11, 23, 59)));
  EXPECT_FALSE(scene.IsVipBreakActive(DateTime(2030, 5, 12)));
}

TEST(UserScene, EndingABreakEndsItWhateverItsLength) {
  const DateTime now(2030, 5, 10, 12, 0);
  for (const int days : {0, 3, 36500}) {
    UserScene scene{.vipBreak = days, .vipBreakStartDate = now};
    scene.EndVipBreak(now);
    EXPECT_FALSE(scene.IsVipBreakActive(now)) << days;
  }
  // A damaged save may hold the largest int: the sanitizers see to it that nothing overflows.
  UserScene damaged{.vipBreak = std::numeric_limits<int>::max(), .vipBreakStartDate = now};
  damaged.EndVipBreak(now);
}

class PartyRulesTest : public testing::Test {
 protected:
  void SetUp() override { device.Start(); }

  // These helpers ask the device on each call and keep nothing, so tests go on using them after
  // Restart.
  SceneDataManager& Rules() { return device.Get<SceneDataManager>(); }
  Userdata& User() { return device.Hub().UserData(); }
  ProfileBadgeService& Ranks() { return *device.Hub().profileBadgeService; }
  int StatusOf(int partyId) { return Rules().getSceneById(partyId)->status; }
  // The order matters: unlockNextScene leaves the player in place until the current party is fully
  // built. A break before the next party can still hold the move back.
  void FinishParty() {
    Rules().ForceBuildAll(User().current_scene);
    Rules().unlockNextScene();
  }

  // Declared before the device, which is constructed from it; members are destroyed in reverse
  // order, so the backend also outlives the device.
  RigBackend backend;
  RigDevice device{backend};
};

TEST_F(PartyRulesTest, ATaskIsChargedAndPaidOnce) {
  const PartyTask task = Rules().getTasksBySceneId(1).front();
  device.Hub().setStars(10);
  const int cash = User().cash;
  Rules().BuildTask(1, 1);
  // The repeated build and the unknown order 99 must change nothing, so the totals below allow for
  // one price and one reward.
  Rules().BuildTask(1, 1);
  Rules().BuildTask(1, 99);
  EXPECT_EQ(User().stars, 10 - task.price);
  EXPECT_EQ(User().cash, cash + task.cashReward);
  EXPECT_FLOAT_EQ(User().scene_progress, 100.f / Rules().getTasksBySceneId(1).size());
}

TEST_F(PartyRulesTest, RewardsAtTheEndsOfIntAddUpWithoutOverflowing) {
  std::vector<UserScene> scenes = Rules().getUserScenes();
  // Two such rewards already sum to less than an int can hold, so the total has to stop at the
  // smallest int, both when promised and when paid.
  for (PartyTask& task : scenes.front().tasks)
    task.cashReward = std::numeric_limits<int>::min();
  Rules().SetUserScene(scenes);
  EXPECT_EQ(Rules().GetFinishPartyCashReward(1), std::numeric_limits<int>::min());
  EXPECT_EQ(Rules().ForceBuildAll(1), std::numeric_limits<int>::min());
}

// A task's negative id or price is mended in what the rules read, never in what is stored, and only
// while the stored list holds it: once a write mends it, the rules read that list as it stands.
TEST_F(PartyRulesTest, TheRulesMendTheDamagedTasksOfTheListStoredNow) {
  std::vector<UserScene> scenes = Rules().getUserScenes();
  // A reference into the local list, so that restoring the task later also restores it in what is
  // written next.
  PartyTask& task = scenes.front().tasks.front();
  const PartyTask sound = task;
  task.task_id = -1;
  task.price = std::numeric_limits<int>::min();
  Rules().SetUserScene(scenes);
  const PartyTask& read = Rules().StoredScenes().front().tasks.front();
  EXPECT_EQ(std::pair(read.task_id, read.price), std::pair(0, 0));
  EXPECT_EQ(device.Get<StoredParties>().Read().front().tasks.front().task_id, -1);

  task = sound;
  // Renaming another party makes this list differ from both earlier ones, so the comparison fails
  // if the rules still read an older copy.
  scenes.back().sceneName = "Renamed";
  Rules().SetUserScene(scenes);
  EXPECT_EQ(Rules().StoredScenes(), scenes);
}

TEST_F(PartyRulesTest, BuildingTheRestPaysForTheRestOnly) {
  // With one task built beforehand, the promise must leave out a reward that has already been
  // paid.
  Rules().BuildTask(1, 1);
  const int cash = User().cash;
  const int promised = Rules().GetFinishPartyCashReward(1);
  EXPECT_EQ(Rules().ForceBuildAll(1), promised);
  EXPECT_EQ(User().cash, cash + promised);
  EXPECT_EQ(StatusOf(1), SCENE_STATUS::ALL_BUILT);
  EXPECT_EQ(Rules().ForceBuildAll(1), 0);
}

TEST_F(PartyRulesTest, AVariantCostsItsPriceAndIsRemembered) {
  // -1 stands for a task that is not built yet, 0 for its default look.
  EXPECT_EQ(Rules().GetTaskConfigById(1, 2), -1);
  Rules().ForceBuildAll(1);
  EXPECT_EQ(Rules().GetTaskConfigById(1, 2), 0);
  const int cash = User().cash;
  EXPECT_FALSE(Rules().UpgradeTask(1, 1, 1));
  EXPECT_FALSE(Rules().UpgradeTask(1, 2, 3));
  EXPECT_TRUE(Rules().UpgradeTask(1, 2, 2));
  // Variant 0 has no entry among the upgrades, so variant 2 is at index 1. The sum also shows that
  // the two refused upgrades cost nothing.
  EXPECT_EQ(User().cash, cash - Rules().getTasksBySceneId(1)[1].upgrades[1].price);
  device.Restart();
  EXPECT_EQ(Rules().GetTaskConfigById(1, 2), 2);
}

TEST_F(PartyRulesTest, OnlyAFullyBuiltPartyMovesOnAndARestartFinishesTheMove) {
  Rules().BuildTask(1, 1);
  Rules().unlockNextScene();
  EXPECT_EQ(User().current_scene, 1);
  Rules().ForceBuildAll(1);
  device.Restart();
  EXPECT_EQ(User().current_scene, 2);
  EXPECT_EQ(User().scene_progress, 0);
  EXPECT_EQ(StatusOf(1), SCENE_STATUS::COMPLETED);
  EXPECT_EQ(StatusOf(2), SCENE_STATUS::CURRENT);
}

TEST_F(PartyRulesTest, AVipBreakEndsTheModeAndHoldsTheNextPartyUntilItIsOver) {
  std::vector<UserScene> scenes = Rules().getUserScenes();
  // The break is set on the party to come, at index 1, not on the one being finished.
  scenes[1].vipBreak = 3;
  Rules().SetUserScene(scenes);
  FinishParty();
  EXPECT_EQ(StatusOf(1), SCENE_STATUS::ALL_BUILT);
  EXPECT_NE(device.Get<DataModeManager>().GetCurrentMode(), PlatformMode::Parties);

  device.Away(2 * kSecondsPerDay);
  Rules().unlockNextScene();
  EXPECT_EQ(User().current_scene, 1);
  device.Away(kSecondsPerDay);
  Rules().unlockNextScene();
  EXPECT_EQ(User().current_scene, 2);
}

TEST_F(PartyRulesTest, AnUnknownGiftIsTheLastOneAndABoughtOneIsBanked) {
  const GiftBox last = device.Get<SettingsManager>().GetGiftBoxes().back();
  const int cash = User().cash;
  Rules().ClaimGiftBox(999, false);
  Rules().ClaimGiftBox(last.id, true);
  // Two claims are made but cash rises by one gift: the unknown id pays the last box into cash,
  // and the claim marked true goes to bankedCash.
  EXPECT_EQ(User().cash, cash + last.cash);
  EXPECT_EQ(User().bankedCash, last.cash);
}

TEST_F(PartyRulesTest, TheRankRisesWithTheLastPartyOfARankAndWaitsToBeSeen) {
  FinishParty();
  EXPECT_FALSE(Ranks().IsBadgeUpgraded());
  FinishParty();
  device.Restart();
  EXPECT_EQ(Ranks().GetCurrentBadge()->id, 2);
  EXPECT_TRUE(Ranks().IsBadgeUpgraded());

  Ranks().SetSeenBadgeUpgraded();
  // Going back to the first party lowers the rank again, and a fall must not be announced as an
  // upgrade.
  device.Hub().changeCurrentScene(1);
  device.Restart();
  EXPECT_EQ(User().badge_id, 1);
  EXPECT_FALSE(Ranks().IsBadgeUpgraded());
}

TEST(PartyDownloads, ADamagedBundleOrOneThatWritesOutsideItsFolderKeepsItsPartyClosed) {
  const std::string leaving = WriteZip({{"../../settings.json", "{}"}});
  for (const std::string& bundle : {std::string("PK not a zip"), leaving}) {
    RigBackend backend;
    backend.Serve("party_3.zip", bundle);
    RigDevice device(backend);
    device.Start();
    for (int partyId : {1, 2}) {
      device.Hub().ForceBuildAll(partyId);
      device.Wait(3);
      device.Hub().unlockNextScene();
    }
    // Ending in party 2 shows that the first move works, so it is party 3's bundle that stops the
    // second.
    EXPECT_EQ(device.Hub().UserData().current_scene, 2);
  }
}

}  // namespace
}  // namespace mm
