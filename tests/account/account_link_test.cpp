/*
 * Runs two simulated devices against one backend to check linking, restoring and unlinking
 * accounts. A test drives a Phone, whose link helpers start a sign-in, tap a button of the test
 * dialog and sum up the resulting event as a short string. Further checks then read the user data,
 * the stored preferences or the log. Because the backend is shared, an account linked on the first
 * device can be found by the second.
 */
#include <gtest/gtest.h>

#include "account/apple_module.h"
#include "account/restore/user_recovery_connection.h"
#include "core/settings/game_card.h"
#include "core/settings/user_scene.h"
#include "hosting/flow/game_manager.h"
#include "meta/daily_challenge/daily_challenge_manager.h"
#include "platform/sdk/stand_ins/stand_in_sign_ins.h"
#include "social/friends/friends_manager.h"
#include "social/queue/action_queue_manager.h"
#include "tests/support/service_rig.h"

namespace mm {
namespace {

constexpr int kGame = 8;

// A device that writes down the outcome events: "ok", "failed", plus " changed" and " gift".
struct Phone : RigDevice {
  using RigDevice::RigDevice;

  // A later event overwrites an earlier one, so the result describes the last event before the
  // wait ends. "none" means that no outcome event arrived at all, which differs from "failed".
  std::string Outcome(const std::function<void()>& action) {
    std::string outcome = "none";
    // The defaults let this one lambda be called with one, two or three arguments, so it can serve
    // all four events.
    auto note = [&](bool ok, bool changed = false, bool gift = false) {
      outcome =
          std::string(ok ? "ok" : "failed") + (changed ? " changed" : "") + (gift ? " gift" : "");
    };
    Object& listener = Hub().Make<Object>();
    Hub().handlefacebookLoggedIn.Subscribe(listener, note);
    Hub().handlefacebookLoggedOut.Subscribe(listener, note);
    Hub().handleAppleLoggedIn.Subscribe(listener, note);
    Hub().handleAppleLoggedOut.Subscribe(listener, note);
    action();
    Wait(6);
    // The handlers hold a reference to the local outcome string, so the listener has to go before
    // this function returns.
    listener.Destroy();
    return outcome;
  }
  std::string LinkFacebook(const std::string& button = "TestSignInAlex") {
    return Outcome([&] {
      Hub().connectToFacebook();
      // An empty button name means that no dialog is expected, as when Facebook is already logged
      // in.
      if (!button.empty()) Tap(button);
    });
  }
  std::string LinkApple(const std::string& button = "TestSignInAlex") {
    return Outcome([&] {
      Get<AppleModule>().SignIn();
      Tap(button);
    });
  }
  std::string UnlinkFacebook() {
    return Outcome([&] { Hub().disconnectFromFacebook(); });
  }
  Userdata& User() { return Hub().UserData(); }
};

class AccountLinkTest : public testing::Test {
 protected:
  // Declared before the phones because members are built in order and destroyed in reverse: both
  // phones refer to the backend for their whole life.
  RigBackend backend;
  Phone first{backend};
  Phone second{backend};
};

TEST_F(AccountLinkTest, AnAccountLinkedInOneFolderIsRestoredInAnEmptyOne) {
  first.StartWithDiscoballs(160);
  first.Hub().addStars(10);
  first.Hub().BuildTask(1, 1);
  first.Hub().dailyChallengeManager->StartNewDailyChallenge();
  first.Hub().StartGameCard();
  first.Get<GameManager>().EndLevel(first.Hub().GetGameCardForHome().game.game_id,
                                    first.Hub().UserData().current_scene, true, 1, 1, 3);
  first.Hub().friendsManager->SendFriendRequest(7);
  first.Wait(26);
  // The cash is added after the wait and right before the restart, so the comparison below also
  // covers a change with no waiting time behind it.
  first.Hub().addCash(1234);
  first.Restart();
  ASSERT_EQ(first.LinkFacebook(), "ok gift");

  second.Start();
  // The second device started with an account of its own, so linking replaces it: "changed", and
  // no gift. The assertion stops the test here, since the comparisons below mean nothing without
  // the switch.
  ASSERT_EQ(second.LinkFacebook(), "ok changed");
  // After a restart the checks see only what outlived the running game, not values left in memory.
  second.Restart();
  EXPECT_EQ(second.User().user_id, first.User().user_id);
  EXPECT_EQ(second.User().cash, first.User().cash);
  EXPECT_EQ(second.User().discoballs, first.User().discoballs);
  EXPECT_EQ(second.Hub().getGameById(kGame)->level, first.Hub().getGameById(kGame)->level);
  EXPECT_TRUE(second.Hub().getTasksBySceneId(1).at(0).IsBuilt());
  EXPECT_TRUE(second.Hub().friendsManager->GetFriendByUserId(7));
  const DailyChallenge& challenge = second.Hub().dailyChallengeManager->GetCurrentDailyChallenge();
  EXPECT_EQ(challenge.GetStatus(), DAILY_CHALLENGE_STATUS::ONGOING);
  // The single level won on the first device before linking has to be counted here as well.
  EXPECT_EQ(challenge.GetLevelsWonCount(), 1);
}

TEST_F(AccountLinkTest, NothingOfTheOldAccountActsUnderTheNewToken) {
  first.Start();
  ASSERT_EQ(first.LinkApple(), "ok");
  second.StartWithDiscoballs(160);
  // This handle does not keep the manager alive: it turns false once the manager is destroyed,
  // which is how the test sees that the old one is gone.
  const Ref<DailyChallengeManager> oldChallenge = second.Hub().dailyChallengeManager;
  // With this path failing, the friend request cannot be delivered and is still pending when the
  // account changes.
  backend.Fail("/social");
  second.Hub().friendsManager->SendFriendRequest(7);
  second.Prefs().SetString("battle_system", "{}");

  ASSERT_EQ(second.LinkApple(), "ok changed");
  EXPECT_FALSE(oldChallenge);
  EXPECT_FALSE(second.Prefs().HasKey(DailyChallengeManager::kChallengeKey));
  EXPECT_FALSE(second.Prefs().HasKey("battle_system"));
  backend.AnswerNormally();
  // The backend answers again and three queue intervals pass, so a request left over from the old
  // account would have had its chance to go out under the new token.
  second.Wait(3 * ActionQueueManager::QUEUE_INTERVAL);
  EXPECT_FALSE(second.Hub().friendsManager->GetFriendByUserId(7));
  second.Hub().addDiscoballs(1);
  // The old account held 160 discoballs and the new one none, so adding one must store 1. A result
  // of 161 would mean that the old balance had leaked through.
  EXPECT_EQ(second.Prefs().GetInt("discoballs"), 1);
}

TEST_F(AccountLinkTest, AnUnusableAnswerLeavesTheDevicesAccountWhole) {
  first.Start();
  // A copy, so it keeps the original values whatever the link attempts do to the live user data.
  const Userdata before = first.User();
  // The smallest answer this test relies on being accepted. Its token and cash are its own, so a
  // partly applied answer would show up in the preferences.
  const UserRecoveryConnection sound{.User = {.user_id = "5", .token = "other", .cash = 1},
                                     .Scenes = ResponseScenes(),
                                     .Games = std::vector<ResponseGames>(),
                                     .Boosters = std::vector<ResponseBoosters>()};
  const std::function<void(UserRecoveryConnection&)> damages[] = {
      [](auto& answer) { answer.User.token.clear(); },
      [](auto& answer) { answer.Scenes.reset(); },
      [](auto& answer) { answer.Scenes->tasks.emplace(); },
      [](auto& answer) { answer.Boosters.reset(); },
      [](auto& answer) { answer.Cards = {{1, 3}}; },
      [](auto& answer) { answer.User.discoballs = 1000; },
  };
  for (const auto& damage : damages) {
    // Each round damages a fresh copy, so exactly one defect is tested at a time.
    UserRecoveryConnection answer = sound;
    damage(answer);
    backend.Reply("/appleConnect", ToJson(answer));
    // The pointer difference is the index of the damage, 0 to 5, which tells the failing case in
    // the message.
    EXPECT_EQ(first.LinkApple(), "failed") << "damage " << &damage - damages;
    EXPECT_EQ(first.Prefs().GetString("token"), before.token);
    EXPECT_EQ(first.Prefs().GetInt("cash"), before.cash);
  }
  backend.Reply("/appleConnect", ToJson(sound));
  // The undamaged answer is accepted, which shows that the failures above came from the damage and
  // not from the base answer.
  EXPECT_EQ(first.LinkApple(), "ok changed");
}

TEST_F(AccountLinkTest, EveryFailedLinkIsReportedAndCanBeTriedAgain) {
  first.Start();
  for (const std::string button : {"TestCancel", "TestFail"}) {
    EXPECT_EQ(first.LinkFacebook(button), "failed");
    EXPECT_EQ(first.LinkApple(button), "failed");
  }
  // Here the sign-in dialogs succeed and the backend's connect requests fail, the other half of
  // the ways a link can break.
  backend.Fail("Connect");
  EXPECT_EQ(first.LinkApple(), "failed");
  EXPECT_EQ(first.LinkFacebook(), "failed");
  backend.AnswerNormally();
  // "gift" shows that the failed attempts did not use up the reward.
  EXPECT_EQ(first.LinkFacebook(""), "ok gift") << "Facebook itself is still logged in";
}

TEST_F(AccountLinkTest, LoggingOutGivesTheNameBackAndTheGiftComesOnce) {
  first.Start();
  // Nothing is linked yet, so logging out has to report a failure instead of staying silent.
  EXPECT_EQ(first.UnlinkFacebook(), "failed");
  const std::string name = first.User().name;
  first.LinkFacebook();
  // Renaming while linked makes the later comparison meaningful: the old name must be put back,
  // not merely left alone.
  first.Hub().setUserName("Renamed");
  EXPECT_EQ(first.UnlinkFacebook(), "ok");
  EXPECT_EQ(first.User().name, name);
  EXPECT_EQ(first.User().fb_connected, 0);
  // The link is made again but without " gift", as the first link already brought it.
  EXPECT_EQ(first.LinkFacebook(), "ok");
}

TEST_F(AccountLinkTest, ALogoutThatFacebookNeverConfirmsTimesOut) {
  struct StuckFacebook : StandInFacebook {
    explicit StuckFacebook(const StandInFacebook& loggedIn) : StandInFacebook(loggedIn) {}
    void LogOut() override {}
  };
  first.Start();
  first.LinkFacebook();
  first.Hub().Application().Provide<FacebookSdk>(
      std::make_shared<StuckFacebook>(first.Get<StandInFacebook>()));
  EXPECT_EQ(first.UnlinkFacebook(), "failed");
  // A failed logout must leave the account marked as linked.
  EXPECT_EQ(first.User().fb_connected, 1);
}

TEST_F(AccountLinkTest, AnAppleLinkThatIsNoLongerKnownIsDroppedAndKeepsTheName) {
  first.Start();
  first.Hub().setUserName("Robin");
  // Writes the traces of an Apple link straight into the preferences, with a user id that no
  // sign-in produced. The restart then makes the game check it.
  first.Prefs().SetInt("apple_connected", 1);
  first.Prefs().SetString("apple_user_id_key", "revoked");
  first.Restart();
  EXPECT_FALSE(first.Prefs().HasKey("apple_connected"));
  EXPECT_EQ(first.Prefs().GetString("name"), "Robin");
}

TEST_F(AccountLinkTest, TheLoggedAnswerHoldsNoTokens) {
  first.Start();
  first.Prefs().SetString("firebase_token", "push-secret");
  first.LinkFacebook();
  // The answer is logged, cut to its start as every logged body is.
  EXPECT_TRUE(first.Log().find("{\"User\":") != std::string::npos);
  EXPECT_EQ(first.Log().find("firebase_token"), std::string::npos);
  EXPECT_EQ(first.Log().find(first.User().token), std::string::npos);
}

}  // namespace
}  // namespace mm
