/*
 * Plays fan parties on a simulated device whose clock moves only when a test advances it. A round
 * goes from inviting batches of guests to a full party, then to a started one and at last to
 * collecting the reward; boosters shorten the inviting or hand it to a leader. The manager catches
 * up with passed time when it is asked, so both the reads and UpdateAllFansParties can change what
 * is stored.
 */
#include <gtest/gtest.h>

#include "meta/parties/fans/party_fans_manager.h"
#include "platform/clock.h"
#include "platform/time_units.h"
#include "tests/support/service_rig.h"

namespace mm {
namespace {

using namespace FAN_PARTY_STATUS;

constexpr int kLeaderBooster = 1;
constexpr int kDoubleSpeed = 2;

// A player who has finished two parties, and with them the tour.
class FanPartiesTest : public testing::Test {
 protected:
  void SetUp() override {
    // Set before Start so that the tour is already over when the services come up. Tests about the
    // tour set an earlier step themselves.
    device.Prefs().SetInt("fans_onboarding", FANS_ONBOARDING::CLEAR_FANS_ONBOARDING);
    device.Start();
    for (int partyId : {1, 2}) {
      device.Hub().ForceBuildAll(partyId);
      device.Hub().unlockNextScene();
      Fans().OpenNewParty(partyId);
    }
  }

  PartyFansManager& Fans() { return device.Get<PartyFansManager>(); }
  // Reading is not neutral: with a leader at work, a call may also take in one batch that has come
  // due. The result is a copy, so it has to be fetched again after each step.
  FansParty Party(int id = 1) { return Fans().GetFansPartyDataById(id).value(); }
  int Cash() { return device.Hub().UserData().cash; }
  void Pass(double seconds) { Fans().Clock().Advance(seconds); }
  void FillByHand() {
    while (Party().status != FULL) {
      Fans().InviteGuest(1);
      Pass(Party().max_invite_duration);
      ASSERT_EQ(Party().status, FINISHED_INVITE);
      Fans().GetGuest(1);
    }
  }

  // The device holds on to the backend, so the backend is declared first and destroyed last.
  RigBackend backend;
  RigDevice device{backend};
};

TEST_F(FanPartiesTest, ARoundPaysOnceAndOnlyWhenItIsOver) {
  const FansParty fresh = Party();
  const int cash = Cash();
  int claimed = 0;
  device.Hub().HandleClaimedFans.Subscribe(Fans(), [&](int guests) { claimed += guests; });
  // The party has no guests yet, so starting it must change nothing.
  Fans().StartParty(1);
  ASSERT_EQ(Party().status, AVAILABLE);
  FillByHand();
  EXPECT_EQ(claimed, fresh.max_guests);

  Fans().StartParty(1);
  Fans().CollectFans(1);
  EXPECT_EQ(Party().status, ON_GOING);
  // The round runs out while the app is closed. Of the two collections that follow, only the first
  // may pay.
  device.Restart(fresh.max_party_duration);
  Fans().CollectFans(1);
  Fans().CollectFans(1);
  EXPECT_EQ(Cash(), cash + fresh.collectReward);
  EXPECT_EQ(Party().current_guests, 0);
  EXPECT_GT(Party().clicker_id, fresh.clicker_id);
}

TEST_F(FanPartiesTest, ALeaderStartsTheClockCatchesUpOneBatchAtATimeAndIsFreedWhenFull) {
  const int cash = Cash();
  const int price = Fans().GetFanBoosterByType(1, FAN_BOOSTER_TYPE::PARTY_LEADER)->cost;
  ASSERT_TRUE(Fans().BuyBooster(1, kLeaderBooster, 3));
  EXPECT_FALSE(Fans().BuyBooster(2, kLeaderBooster, 3));
  EXPECT_EQ(Party().current_guests, 0);

  Pass(kSecondsPerDay);
  // A whole day has passed, yet each read takes in a single batch of 15. The fourth read shows
  // that the count stops at the maximum of 45.
  for (int guests : {15, 30, 45, 45})
    EXPECT_EQ(Party().current_guests, guests);
  EXPECT_EQ(Party().status, FULL);
  EXPECT_FALSE(Fans().IsLeaderBusy(3));
  // Leader 3 is free again at this point, so the refusal comes from the full party. As the cash
  // shows, refused purchases cost nothing.
  EXPECT_FALSE(Fans().BuyBooster(1, kLeaderBooster, 3));
  EXPECT_EQ(Cash(), cash - price);
}

TEST_F(FanPartiesTest, ALeadersBatchIsStoredWithoutWaitingForAScreen) {
  Fans().BuyBooster(1, kLeaderBooster, 1);
  Pass(Party().max_invite_duration);
  // Taken after the time has passed but before the update, with no read of the party in between
  // that could store the batch first.
  const std::string before = device.Prefs().GetString("fan_parties");
  Fans().UpdateAllFansParties();
  EXPECT_NE(device.Prefs().GetString("fan_parties"), before);
}

TEST_F(FanPartiesTest, SwappingLeadersFreesTheOldOne) {
  Fans().BuyBooster(1, kLeaderBooster, 1);
  Fans().ChangePartyLeader(1, 4);
  EXPECT_FALSE(Fans().IsLeaderBusy(1));
  EXPECT_TRUE(Fans().IsLeaderBusy(4));
  EXPECT_EQ(Fans().GetFanBoosterByType(1, FAN_BOOSTER_TYPE::PARTY_LEADER)->value, 4);
}

TEST_F(FanPartiesTest, AMultiplierNeedsARunningInvitationAndSpeedsUpOnlyTheRestOfIt) {
  const int cash = Cash();
  EXPECT_FALSE(Fans().BuyBooster(2, kDoubleSpeed, kNoLeader));
  EXPECT_EQ(Cash(), cash);

  Fans().InviteGuest(2);
  const int length = Party(2).max_invite_duration;
  // 20 seconds at normal speed and then 10 at double speed use up 20 + 20 = 40 seconds of the
  // invitation. Buying the next multiplier must not recount the time already spent.
  Pass(20);
  ASSERT_TRUE(Fans().BuyBooster(2, kDoubleSpeed, kNoLeader));
  Pass(10);
  EXPECT_EQ(Party(2).invite_duration, length - 40);
  ASSERT_TRUE(Fans().BuyBooster(2, kDoubleSpeed + 1, kNoLeader));
  EXPECT_NEAR(Party(2).invite_duration, length - 40, 1);
  Fans().BuyBooster(2, kDoubleSpeed + 2, kNoLeader);
  EXPECT_EQ(Fans().GetFanBoosterByType(2, FAN_BOOSTER_TYPE::MULTIPLIER)->type,
            FAN_BOOSTER_TYPE::MAX_MULTIPLIER);
}

TEST_F(FanPartiesTest, PartiesThatWaitForThePlayerAreCountedAndListedFirst) {
  Fans().InviteGuest(1);
  EXPECT_EQ(Fans().GetIconBadgeCount(), 1);
  EXPECT_EQ(Fans().GetSceneOrder()[0].sceneID, 2);
  EXPECT_EQ(Fans().GetSceneOrder()[2].sceneID, 3);

  device.Prefs().SetInt("fans_onboarding", FANS_ONBOARDING::WAIT_FOR_PARTY_TO_START);
  EXPECT_EQ(Fans().GetSceneOrder()[0].sceneID, 1);
  const std::vector<BadgeGroup> groups = Fans().GetScenesOrderedByBadges();
  EXPECT_EQ(groups[1].status, BADGE_GROUP_STATUS::UNLOCKED);
  EXPECT_EQ(groups[2].status, BADGE_GROUP_STATUS::LOCKED);
}

TEST_F(FanPartiesTest, TheTourFollowsTheFirstPartyWhoseBoostersAreFree) {
  device.Prefs().SetInt("fans_onboarding", FANS_ONBOARDING::WAIT_FOR_PARTY_TO_START);
  const int cash = Cash();
  Fans().BuyBooster(1, kLeaderBooster, 1);
  EXPECT_EQ(Cash(), cash);
  Fans().BuyBooster(2, kLeaderBooster, 2);
  EXPECT_LT(Cash(), cash);

  Pass(3600);
  // The empty body is intended: each read of the party takes in one more batch. The loop ends
  // because the hour passed above covers all the batches; the clock does not move in here.
  while (Party().status != FULL) {
  }
  EXPECT_EQ(Fans().GetFansOnboardingStatus(), FANS_ONBOARDING::START_PARTY);
  Fans().StartParty(1);
  Pass(3600);
  Fans().UpdateAllFansParties();
  EXPECT_EQ(Fans().GetFansOnboardingStatus(), FANS_ONBOARDING::COLLECT_GUESTS);
  device.Prefs().SetInt("total_fans", 12);
  EXPECT_TRUE(Fans().IsFansOnboardingDone());
}

TEST_F(FanPartiesTest, AnAppUpdateStartsEveryPartyAfreshAndEndsTheTour) {
  device.Prefs().SetInt("fans_onboarding", FANS_ONBOARDING::ONBOARDING_CHAT);
  Fans().BuyBooster(1, kLeaderBooster, 1);
  // The stored version is compared at startup, so it has to differ before the restart.
  device.Prefs().SetString("app_version", "0.1");
  device.Restart();
  EXPECT_EQ(Party().status, AVAILABLE);
  EXPECT_FALSE(Fans().IsLeaderBusy(1));
  EXPECT_TRUE(Fans().IsFansOnboardingDone());
}

}  // namespace
}  // namespace mm
