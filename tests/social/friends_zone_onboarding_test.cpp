#include <gtest/gtest.h>

#include "cards/progression/progression_manager.h"
#include "core/data/data_manager.h"
#include "home/interactors/home_interactors_onboarding_manager.h"
#include "platform/preferences.h"
#include "social/friends/friends_manager.h"
#include "social/queue/action_queue_manager.h"
#include "social/screen/friends_zone_onboarding_manager.h"
#include "social/screen/friends_zone_screen_manager.h"
#include "social/screen/friends_zone_sections_manager.h"
#include "tests/support/home_player.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

// A player whose friends zone has just opened, and who has not been shown round it yet.
class FriendsZoneOnboardingTest : public testing::Test {
 protected:
  void SetUp() override {
    game.Prefs().SetInt("onboarding_state", 4);
    game.Start();
    game.Until("MainScene");
    Hub().setDiscoballs(160);
    Hub().progressionManager->LoadNewDataForFeature(&Hub().UserData());
    game.Stop();
    ForgetTheIntroduction();
    game.Start();
    game.Until("MainScene");
    game.Wait(ActionQueueManager::QUEUE_INTERVAL + 1);
    CloseGreeting(game);
  }

  // Reaching the disco balls at once counts every feature on the way as introduced.
  void ForgetTheIntroduction() {
    constexpr const char* kKey = "current_progression_system";
    auto stored = FromJson<ProgressionSystemDto>(game.Prefs().GetString(kKey));
    ASSERT_TRUE(stored);
    for (ProgressionLevelDto& row : stored->progression_table) {
      if (row.unlockFeatureId == static_cast<int>(FEATURES::FRIENDZONE)) {
        row.isOnBoardingComplete = false;
      }
    }
    game.Prefs().SetString(kKey, ToJson(*stored));
  }

  DataManager& Hub() { return game.Get<DataManager>(); }
  FriendsZoneSectionsManager& Sections() {
    return game.Find<FriendsZoneScreenManager>()->Sections();
  }
  bool IsOnboarded() {
    return game.Find<FriendsZoneScreenManager>() &&
           !game.Find<FriendsZoneOnboardingManager>().IsAlive();
  }
  void RunOnboarding(const std::function<void()>& duringStepOne) {
    // As the home's onboarding does at its friends-zone step: on the tab, then the event.
    game.Tap("FriendsTab");
    game.Get<HomeInteractorsOnboardingManager>().FriendsZoneOnboarding.Raise();
    game.Until("FriendsZoneDialogOne");
    duringStepOne();
    game.Wait(FriendsZoneOnboardingManager::kStepOneMs / 1000.f);
    game.Tap("FriendsZoneNextButton");
    game.Tap("FriendsZoneSampleGift");
    game.Wait(FriendsZoneOnboardingManager::kDoneSeconds + 1);
  }

  Harness game;
};

TEST_F(FriendsZoneOnboardingTest, TheFeedWaitsForTheOnboardingWhichRunsOnce) {
  ASSERT_FALSE(Hub().friendsManager->requestsList().empty());
  EXPECT_TRUE(Sections().CurrentFriendRequestsList().empty());
  RunOnboarding([] {});
  EXPECT_TRUE(IsOnboarded());
  EXPECT_EQ(Sections().CurrentFriendRequestsList().size(),
            Hub().friendsManager->requestsList().size());
  EXPECT_TRUE(
      Hub().progressionManager->GetLevelByFeatureId(FEATURES::FRIENDZONE)->isOnBoardingComplete);
  game.Restart();
  game.Until("MainScene");
  EXPECT_FALSE(game.Find<FriendsZoneOnboardingManager>().IsAlive() &&
               game.Sees("FriendsZoneOnboarding"));
}

// The panels that an update builds while the onboarding runs are found again at its end.
TEST_F(FriendsZoneOnboardingTest, AnUpdateDuringTheOnboardingAddsNoSecondPanel) {
  RunOnboarding([&] { Hub().InvokeFriendZoneUpdate({true, true, true}); });
  const size_t requests = Hub().friendsManager->requestsList().size();
  EXPECT_EQ(Sections().CurrentFriendRequestsList().size(), requests);
  Node* feed = game.Stage().FindByName("RequestsFeed");
  ASSERT_TRUE(feed);
  EXPECT_EQ(feed->Children().size(), requests);
}

// The sample gift covers the feed's first card, and leaves the headline above it in sight.
TEST_F(FriendsZoneOnboardingTest, TheSampleGiftStandsOnTheFirstCardBelowTheHeadline) {
  RunOnboarding([&] {
    const Node* gift = game.Stage().FindByName("FriendsZoneSampleCard");
    ASSERT_TRUE(gift);
    const Rect card = gift->GlobalBounds();
    const Rect headline = game.Until("\"Suggestions\"").GlobalBounds();
    EXPECT_FALSE(card.Overlaps(headline));
    EXPECT_LE(card.max.y, headline.min.y);
  });
}

}  // namespace
}  // namespace mm
