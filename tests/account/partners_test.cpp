#include <gtest/gtest.h>

#include "account/partners/partner_events.h"
#include "account/partners/store_link.h"
#include "platform/sdk/stand_ins/stand_in_dialogs.h"
#include "platform/sdk/stand_ins/stand_in_recorders.h"
#include "platform/sdk/stand_ins/stand_in_sign_ins.h"
#include "platform/time_units.h"
#include "tests/support/service_rig.h"

namespace mm {
namespace {

class PartnersTest : public testing::Test {
 protected:
  void SetUp() override { device.Start(); }

  std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    // The names come out in this fixed order, attribution, crash reports, Facebook, and the
    // expected lists below depend on it.
    for (const auto& events :
         {device.Get<StandInAttribution>().events, device.Get<StandInCrashReports>().events,
          device.Get<StandInFacebook>().events}) {
      std::ranges::transform(events, std::back_inserter(names), &SdkEvent::name);
    }
    return names;
  }

  RigBackend backend;
  RigDevice device{backend};
};

TEST_F(PartnersTest, EachPartnerHearsOfEachRetentionDayOnce) {
  EXPECT_EQ(device.Get<StandInAttribution>().customerUserId, device.Hub().UserData().user_id);
  // The first launch counts as day 1, so one day later is day 2. Five more days make 1 + 1 + 5 =
  // 7, hence d7 below.
  device.Restart(kSecondsPerDay);
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"af_achievement_unlocked", "d2_session",
                                                    "fb_mobile_achievement_unlocked"}));
  device.Restart(5 * kSecondsPerDay);
  EXPECT_EQ(EventNames(), std::vector<std::string>(3, "d7_session"));
}

TEST_F(PartnersTest, ThePermissionToNotifyIsAskedForEveryThreeDays) {
  auto requests = [&] { return device.Get<StandInPush>().requestedPermissions.size(); };
  EXPECT_EQ(requests(), 1u);
  // One minute short of three days asks for nothing; the next restart adds the missing 60 seconds
  // and asks again. The count covers a single run, which is why it returns to 0.
  device.Restart(3 * kSecondsPerDay - 60);
  EXPECT_EQ(requests(), 0u);
  device.Restart(60);
  EXPECT_EQ(requests(), 1u);
}

TEST_F(PartnersTest, PushTokensAndMessagesReachTheBackend) {
  device.Get<StandInPush>().Deliver({"sender", R"({"title": "Hi"})"});
  device.Wait(1);
  EXPECT_EQ(backend.EventInfos(EVENT_TYPE::NOTIFICATION_MESSAGE).size(), 1u);
  EXPECT_EQ(backend.EventInfos(EVENT_TYPE::PUSH_TOKEN).size(), 1u);
}

TEST_F(PartnersTest, AFailedReviewFallsBackToTheStorePage) {
  for (const std::string button : {"TestRate", "TestFail"}) {
    device.Hub().openStoreLink();
    device.Tap(button);
  }
  // Two attempts, one opened page: only the failed one falls back. The assertion also guards the
  // index below.
  ASSERT_EQ(device.Get<StandInUrlOpener>().opened.size(), 1u);
  EXPECT_TRUE(device.Get<StandInUrlOpener>().opened[0].ends_with("?id=com.wexa.quarble"));
}

TEST_F(PartnersTest, NumbersAreReadFromPricesAndSystemDescriptions) {
  EXPECT_EQ(PriceAmount("$4.99"), 4.99f);
  EXPECT_EQ(PriceAmount("4.00 €"), 4.f);
  EXPECT_EQ(PriceAmount("Free"), std::nullopt);
  EXPECT_EQ(device.Get<StoreLink>().GetSDKInt("Android OS 10 / API-29 (QP1A)"), 29);
  // A description without an API level gives 0, whereas a price without a number gives no value.
  EXPECT_EQ(device.Get<StoreLink>().GetSDKInt("Some OS"), 0);
}

}  // namespace
}  // namespace mm
