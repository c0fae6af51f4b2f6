// The less travelled roads from one party to another.

#include "core/settings/settings_manager.h"
#include "home/modes/platform_mode_manager.h"
#include "meta/parties/tasks/home_tasks_manager.h"
#include "meta/parties/view/party.h"
#include "meta/parties/view/party_manager.h"
#include "tests/support/party_game.h"
#include "tools/drive/home_modes.h"
#include "tools/drive/journey.h"

namespace mm {
namespace {

// Drives the whole game through its screens. GoOnUntil and its relatives keep the game running
// until a condition holds, so the order of waits and edits decides which state a test meets.
class PartyChangesTest : public testing::Test {
 protected:
  PartyManager& Parties() { return *game.Find<PartyManager>(); }
  PlatformMode Mode() { return game.Find<PlatformModeManager>()->CurrentMode(); }
  // Once the gift shows, the metadata that the last build asked for has been merged.
  void HoldBackThirdParty() {
    ASSERT_TRUE(game.GoOnUntil([&] { return game.Sees("Gift"); }));
    // Edited any earlier, the change could be overwritten by that merge. The break keeps party 3
    // from following at once, so the home leaves the parties mode.
    game.EditParty(3, [](UserScene& party) { party.vipBreak = 2; });
  }

  PartyGame game;
};

TEST_F(PartyChangesTest, TasksThatTheSettingsCannotDescribeAreLeftOutAndThePopupCloses) {
  game.StartInParty(2);
  // Replaces every task with an empty one but keeps their number, so the popup has entries that it
  // cannot show.
  game.EditParty(2, [](UserScene& party) { std::ranges::fill(party.tasks, PartyTask()); });
  game.Hub().setStars(10);
  game.Tap("TasksButton");
  game.Until("TasksPopup/\"Nothing to build yet. New tasks are on their way!\"");
  EXPECT_FALSE(game.Sees("TasksPopup/Build0"));
  game.Tap("TasksPopup/CloseButton");
  EXPECT_TRUE(game.WaitFor([&] { return !game.Sees("TasksPopup"); }));
  EXPECT_EQ(game.User().stars, 10);
}

TEST_F(PartyChangesTest, AChatWhoseNextPartyIsNoLongerCurrentStillLeadsHome) {
  game.StartInParty(2);
  game.BuyLastTask();
  ASSERT_TRUE(game.GoOnUntil([&] { return game.Sees("GenericEndOfPartyScene/NextButton"); }));
  // The ending is already on screen when its next party gets locked, so the way home may not
  // depend on party 3 being open.
  game.EditParty(3, [](UserScene& party) { party.status = SCENE_STATUS::LOCKED; });
  ASSERT_TRUE(game.GoOnUntilHomeRests());
  EXPECT_FALSE(game.Sees("GenericEndOfPartyScene"));
}

TEST_F(PartyChangesTest, AWholePartyBoughtBeforeABreakPaysOneGiftAndLeavesTheHomeFree) {
  game.StartInParty(2);
  game.Hub().setStars(game.Find<HomeTasksManager>()->GetStarAmountForFullParty());
  game.Away(1);
  HoldBackThirdParty();
  ASSERT_TRUE(game.GoOnUntil([&] { return Mode() != PlatformMode::Parties; }));
  // Read after the home has left the parties, when the one gift has been paid. A second gift would
  // raise the amount by the end of the test.
  const int cash = game.User().cash;
  ASSERT_TRUE(game.GoOnUntil([&] { return IsHomeFree(game) || game.Sees("VipHomeManager/Hand"); }));
  // Gives a late popup or payment time to appear before the checks.
  game.Wait(5);
  EXPECT_FALSE(game.Sees("TasksPopup"));
  EXPECT_EQ(game.User().cash, cash);
}

TEST_F(PartyChangesTest, WholePartiesCanBeBoughtOneRightAfterAnother) {
  game.StartInParty(1);
  int stars = 0;
  for (int partyId : {1, 2, 3}) {
    for (const PartyTask& task : game.Rules().getTasksBySceneId(partyId))
      stars += task.price;
  }
  // Exactly the price of all tasks in parties 1 to 3, so the journey must end in party 4 with no
  // stars left.
  game.Hub().setStars(stars);
  game.Away(1);
  PlayJourney(game, 0);
  EXPECT_EQ(game.User().current_scene, 4);
  EXPECT_EQ(game.User().stars, 0);
}

TEST_F(PartyChangesTest, TheNextPartyArrivesByInvitationWhenThePartiesComeBack) {
  game.StartInParty(2);
  SwitchHomeMode(game, PlatformMode::Stars);
  ASSERT_TRUE(UntilHomeIsFree(game));
  // Party 2 is finished while another mode is showing, so no ending is played for it. Coming back
  // must go through the invitation to party 3.
  game.Hub().ForceBuildAll(2);
  SwitchHomeMode(game, PlatformMode::Parties);
  game.Until("StartPartyScene");
  ASSERT_TRUE(game.GoOnUntilHomeRests());
  EXPECT_EQ(Parties().CurrentParty()->Id(), 3);
  // One child means that the view of party 2 was removed when party 3 took its place.
  EXPECT_EQ(Parties().Children().size(), 1u);
}

TEST_F(PartyChangesTest, TheDebugOptionsMoveToAnyDownloadedPartyAndFinishItWithoutStars) {
  constexpr int kBehindABreak = 7;
  game.StartInParty(2);
  game.Wait(3);
  // 0 and one past the last party lie just outside the range on either side.
  EXPECT_FALSE(Parties().SetPartyFromBackdoor(0));
  EXPECT_FALSE(Parties().SetPartyFromBackdoor(SettingsManager::lastPartyPrefabID + 1));
  ASSERT_TRUE(Parties().SetPartyFromBackdoor(kBehindABreak));
  EXPECT_EQ(Parties().CurrentParty()->Id(), kBehindABreak);

  Parties().ForceBuildAndFinishParty(true);
  ASSERT_TRUE(game.GoOnUntilHomeRests());
  EXPECT_EQ(Parties().CurrentParty()->Id(), kBehindABreak + 1);
  // No stars were given in this test, so the finish cannot have been paid for with them.
  EXPECT_EQ(game.User().stars, 0);
}

TEST_F(PartyChangesTest, TheChosenTaskAsksForAReviewOnceTheEndingIsOver) {
  game.StartInParty(2);
  game.EditParty(2, [&](UserScene& party) {
    // Gives the last task the id that triggers the review prompt. This has to come before the
    // purchase, which is what sets off both the ending and the prompt.
    party.tasks.back().task_id =
        game.Get<SettingsManager>().GetUserSettings().review_prompt_task_id;
  });
  game.BuyLastTask();
  ASSERT_TRUE(game.GoOnUntil([&] { return game.Sees("RateUsScene"); }));
  EXPECT_EQ(game.User().current_scene, 3);
  // The prompt may show only when the next party is current and the ending no longer runs.
  EXPECT_FALSE(Parties().EndOfPartyLoop());
}

}  // namespace
}  // namespace mm
