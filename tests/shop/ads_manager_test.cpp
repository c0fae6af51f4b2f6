#include "shop/ads/ads_manager.h"

#include <gtest/gtest.h>

#include "core/analytics/event_bodies.h"
#include "platform/sdk/stand_ins/stand_in_ads.h"
#include "shop/ads/iron_source_manager.h"
#include "tests/support/service_rig.h"

namespace mm {
namespace {

using enum REWARDED_AD_SUBTYPE;

class AdsManagerTest : public testing::Test {
 protected:
  void SetUp() override {
    device.Start();
    // Must be read before the restart: the dice offer is missing in the first session and present
    // in the second, where the tests run.
    offeredInFirstSession = IsOffered(VIP_DICE);
    device.Restart();
  }

  IAdsManager& Ads() { return *device.Hub().AdsManager; }
  // Not a pure query. Some tests drop the result and call it just to make this offer the one that
  // is paid next.
  bool IsOffered(REWARDED_AD_SUBTYPE subtype, int giftId = 0) {
    return Ads().GetRewardedAdResponse(subtype, giftId).IsAdReadyAndAvailablePerSegment(Ads());
  }
  void Show(const std::string& button) {
    Ads().ShowRewardedAd();
    device.Tap(button);
  }
  int Dice() { return device.Hub().UserData().currentDiceAmount; }

  RigBackend backend;
  // Holds on to the backend, which is therefore declared first and destroyed last.
  RigDevice device{backend};
  bool offeredInFirstSession = false;
};

TEST_F(AdsManagerTest, AWatchedAdPaysOnceAndCoolsDownAcrossRestarts) {
  EXPECT_FALSE(offeredInFirstSession);
  ASSERT_TRUE(IsOffered(VIP_DICE));
  Show("TestWatch");
  EXPECT_EQ(Dice(), 2);
  EXPECT_EQ(backend.EventBodies<AdWatchedBody>(EVENT_TYPE::WATCHED_AD).size(), 1u);
  device.Restart();
  EXPECT_FALSE(IsOffered(VIP_DICE));
  device.Away(3600);
  EXPECT_TRUE(IsOffered(VIP_DICE));
}

TEST_F(AdsManagerTest, AnAdThatIsSkippedFailsOrIsMissingPaysNothingAndStillCloses) {
  int closed = 0;
  Ads().RewardAdClosed.Subscribe(Ads(), [&] { ++closed; });
  IsOffered(VIP_DICE);
  Show("TestCancel");
  Show("TestFail");
  // Neither the skipped nor the failed ad started the cooldown.
  EXPECT_TRUE(IsOffered(VIP_DICE));
  device.Get<StandInAds>().Raise({AdEventKind::RewardedUnavailable});
  EXPECT_FALSE(IsOffered(VIP_DICE));
  // With no ad available there is no button to tap, so the close is awaited instead. It is the
  // third, after the cancel and the failure.
  Ads().ShowRewardedAd();
  device.Wait(0.1f);
  EXPECT_EQ(closed, 3);
  EXPECT_EQ(Dice(), 0);
}

TEST_F(AdsManagerTest, AScreenClosedDuringItsAdHearsNothingOfIt) {
  int heard = 0;
  Object& screen = device.Hub().Make<Object>();
  Ads().RewardAdCompleted.Subscribe(screen, [&] { ++heard; });
  Ads().RewardAdClosed.Subscribe(screen, [&] { ++heard; });
  IsOffered(VIP_DICE);
  Ads().ShowRewardedAd();
  // The subscriptions end with their owner, but the reward does not depend on the screen and is
  // still paid.
  screen.Destroy();
  device.Tap("TestWatch");
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(Dice(), 2);
}

TEST_F(AdsManagerTest, AnAbandonedShopAdDoesNotSpoilTheNextReward) {
  Ads().GetRewardedAdResponseForShopItem(REWARD_TYPE::CASH);
  Show("TestCancel");
  // Selecting the dice replaces the cash offer left over from the cancelled ad.
  IsOffered(VIP_DICE);
  Show("TestWatch");
  EXPECT_EQ(Dice(), 2);

  const int cash = device.Hub().UserData().cash;
  Ads().GetRewardedAdResponseForShopItem(REWARD_TYPE::CASH);
  Show("TestWatch");
  EXPECT_EQ(device.Hub().UserData().cash, cash + 150);
}

TEST_F(AdsManagerTest, OnlySomeGiftBoxesCanBeDoubled) {
  EXPECT_FALSE(IsOffered(GIFT_BOX, 1));
  EXPECT_TRUE(IsOffered(GIFT_BOX, 4));
  EXPECT_FALSE(IsOffered(GIFT_BOX, 5));
}

TEST_F(AdsManagerTest, AnInterstitialNeedsItsWinsAndItsCooldown) {
  int due = 0;
  Ads().InterstitialAdReadyToShow.Subscribe(Ads(), [&] { ++due; });
  auto endLevels = [&](int count, bool won, GAME_MODE mode) {
    for (int i = 0; i < count; ++i) {
      device.Hub().InvokeGameLevelEnd(won, 8, 1, 1, 0, static_cast<int>(mode));
    }
  };
  // Seven regular wins are one short. The losses and the DC wins after them add nothing, and the
  // battle won next is the eighth.
  endLevels(7, true, GAME_MODE::REGULAR);
  endLevels(3, false, GAME_MODE::REGULAR);
  endLevels(3, true, GAME_MODE::DC);
  EXPECT_EQ(due, 0);
  device.Hub().InvokeRunningBattleEnded(1, true, BATTLE_RESULT::WIN, 8);
  EXPECT_EQ(due, 1);
  endLevels(8, true, GAME_MODE::REGULAR);
  EXPECT_EQ(due, 1);
  device.Away(15 * 60);
  // The eight wins made during the cooldown were kept, so a single win after it is enough.
  endLevels(1, true, GAME_MODE::REGULAR);
  EXPECT_EQ(due, 2);
}

TEST_F(AdsManagerTest, TheNextInterstitialLoadsAtTheLoadersTick) {
  IronSourceManager& mediator = device.Get<IronSourceManager>();
  ASSERT_TRUE(mediator.Show(AdType::Interstitial));
  device.Tap("TestClose");
  device.Wait(31);
  EXPECT_TRUE(mediator.IsInterstitialAvailable());
  EXPECT_EQ(device.Prefs().GetInt("interstitial_watched_amount"), 1);
}

TEST_F(AdsManagerTest, DamagedStorageIsIgnoredAndAFailedFetchEndsAllOffers) {
  device.Prefs().SetString("current_ads_segment_data", "{oops");
  device.Prefs().SetString("current_rewarded_ad_services_data", "[null]");
  device.Restart();
  // Neither the broken text nor the null entry stops the start, and the fetched offers take their
  // place.
  EXPECT_EQ(Ads().GetShopAdServices().size(), 2u);
  backend.Fail("/getMonetizationSegments");
  device.Restart();
  EXPECT_TRUE(Ads().GetShopAdServices().empty());
  // The failed fetch also overwrites the stored segments with an empty list, so earlier offers do
  // not live on.
  EXPECT_EQ(device.Prefs().GetString("current_ads_segment_data"), "[]");
  EXPECT_NE(device.Log().find("Network error occurred: "), std::string::npos);
}

}  // namespace
}  // namespace mm
