/*
 * Drives the event queue and the experiments of a hub whose server answers are set by the tests.
 * Two sides are compared: the queue as stored in the preferences, and the events carried by the
 * recorded posts. An event added with toSend set starts a send that takes the waiting ones along,
 * while the others stay in the queue until then. Waits let requests finish, so leaving one out
 * between two calls is how a test gets a send that is still under way.
 */
#include <algorithm>

#include "core/analytics/event_records.h"
#include "core/analytics/wexa_analytics.h"
#include "core/settings/experiment_service.h"
#include "tests/core/core_test.h"

namespace mm {
namespace {

class Analytics : public CoreTest {
 protected:
  // The first wait leaves time for the account to be made, and the sent event then empties the
  // queue of what the start put there. Forgetting the requests afterwards lets a test count only
  // its own.
  void StartWithAccount() {
    StartHub();
    Wait(3);
    Add(true);
    Wait(1);
    requests.clear();
  }

  void Add(bool toSend, const char* info = "") {
    Get<IWexaAnalytics>().AddEventToStack(EVENT_TYPE::TRANSACTION, info, toSend);
  }

  std::vector<Events> Queue() {
    return *FromJson<std::vector<Events>>(Prefs().GetString("events"));
  }

  static std::vector<Events> Carried(const HttpRequest& request) {
    // There are two parses: the body yields its events member, and the text of that member yields
    // the list.
    return *FromJson<std::vector<Events>>(FromJson<EventsBody>(request.body)->events.Text());
  }
};

TEST_F(Analytics, OnlyTheFirstEventTravelsUntilTheAccountExists) {
  options.offline = true;
  StartHub();
  Add(true, "made offline");
  options.offline = false;
  // The second start finds the queue that the offline one stored, so the event made offline must
  // still travel, behind the one that asks for an account.
  StartHub();
  Wait(3);
  Add(true);
  Wait(1);

  const auto posts = RequestsTo("/events");
  ASSERT_GE(posts.size(), 2u);
  ASSERT_EQ(Carried(posts[0]).size(), 1u);
  EXPECT_EQ(Carried(posts[0])[0].key, EVENT_TYPE::NEW_USER);
  EXPECT_FALSE(posts[0].Header("wexa-token-v2"));
  EXPECT_EQ(posts[1].Header("wexa-token-v2"), Hub().UserData().token);
  EXPECT_TRUE(Contains(posts[1].body, "made offline"));
  for (const Events& event : Carried(posts[1])) {
    // Some of these events are older than the account, so their user id must have been filled in
    // afterwards.
    EXPECT_EQ(event.value.basic_info.user_id, Hub().UserData().user_id);
  }
  EXPECT_TRUE(Queue().empty());
}

TEST_F(Analytics, AnAnswerWithoutAnAccountIsNotAdopted) {
  // The user in this answer has a name but no id. The request for a new user must stay first in
  // the queue so that it can be made again.
  Answer("/events", Envelope(R"([{"event_type": 0, "user": {"name": "Nobody"}}])"));
  StartHub();
  Wait(1);
  EXPECT_FALSE(Prefs().HasKey("user_id"));
  EXPECT_EQ(Queue().at(0).key, EVENT_TYPE::NEW_USER);
}

TEST_F(Analytics, EventsOutliveAFailedSendAndOneUnderWay) {
  StartWithAccount();
  Answer("/events", {.status = 500});
  Add(true);
  Wait(1);
  ASSERT_EQ(Queue().size(), 1u);
  EXPECT_TRUE(Queue()[0].value.basic_info.is_offline);

  answers.clear();
  // The push token waits for the next send and goes as its last event, behind the one added after
  // it.
  Get<IWexaAnalytics>().tokenToSend("push");
  Add(true);
  // Added while the send before it is still under way. Its success may remove only the events it
  // carried, so this one must stay.
  Add(true, "late");
  Wait(1);
  ASSERT_EQ(RequestsTo("/events").size(), 2u);
  EXPECT_EQ(Carried(RequestsTo("/events")[1]).back().key, EVENT_TYPE::PUSH_TOKEN);
  ASSERT_EQ(Queue().size(), 1u);
  EXPECT_EQ(Queue()[0].value.event_info, "late");
}

TEST_F(Analytics, AnAccountSwitchDropsOldEventsAndTheOldToken) {
  StartWithAccount();
  Add(true, "old");
  Add(false, "old");
  Prefs().SetString("token", "the-new-token");
  Get<IWexaAnalytics>().DeleteData();
  Add(false, "new");
  // Gives the send begun for the old account time to end; its answer must not take the new event
  // out of the queue.
  Wait(1);
  Add(true, "new");

  const HttpRequest post = RequestsTo("/events").back();
  EXPECT_EQ(post.Header("wexa-token-v2"), "the-new-token");
  // The new event that was waiting and the one that starts the send; the old ones are gone.
  ASSERT_EQ(Carried(post).size(), 2u);
  EXPECT_EQ(Carried(post)[0].value.event_info, "new");
  for (const Events& event : Carried(post)) {
    EXPECT_EQ(event.value.user.token, "the-new-token") << "the profile as it is stored now";
  }
}

TEST_F(Analytics, TenMinutesAwayStartANewSession) {
  StartWithAccount();
  // Time away is handed over in seconds, so nothing really waits that long. The result is a
  // running total over the posts so far: 0 after five minutes, then 1 after seventy.
  const auto sessionsAfter = [&](double minutes) {
    Application().EnterBackground();
    Application().EnterForeground(minutes * 60);
    Wait(1);
    int sessions = 0;
    for (const HttpRequest& post : RequestsTo("/events")) {
      sessions += std::ranges::count(Carried(post), EVENT_TYPE::AUTH, &Events::key);
    }
    return sessions;
  };
  EXPECT_EQ(sessionsAfter(5), 0);
  EXPECT_EQ(sessionsAfter(70), 1);
}

// The server rebuilds an account from the stored texts that a session's first event carries, so
// each must arrive as stored, in the compact text that a document of them writes.
TEST_F(Analytics, ASessionsFirstEventCarriesTheStoredTextsAsStored) {
  StartWithAccount();
  // The first text needs its quotes and backslashes escaped once more; the second has control
  // characters, a letter of two bytes and a byte that is not valid UTF-8.
  const std::pair<const char*, std::string> kStored[] = {
      {"vip_tournament", R"({"name":"a \"quoted\" \\ name"})"},
      {"fan_timers", "tab\t, bell \x07, accented \xc3\xa9, broken \xff"}};
  for (const auto& [key, text] : kStored) {
    Prefs().SetString(key, text);
  }
  Application().EnterBackground();
  Application().EnterForeground(70 * 60);
  Wait(1);

  const std::vector<Events> carried = Carried(RequestsTo("/events").back());
  const auto session = std::ranges::find(carried, EVENT_TYPE::AUTH, &Events::key);
  ASSERT_NE(session, carried.end());
  ASSERT_TRUE(session->value.event_info);
  const std::string& snapshot = session->value.event_info->Text();
  const std::optional<Json> members = Json::Parse(snapshot);
  ASSERT_TRUE(members) << snapshot;
  // Parsing and writing again must give the same characters, which shows that the text was compact
  // already.
  EXPECT_EQ(members->Dump(), snapshot);
  EXPECT_EQ(members->Members().front().name, "available_games");
  EXPECT_EQ(members->Members().back().name, "last_party_prefab");
  EXPECT_EQ((*members)["vip_tournament"].AsString(), kStored[0].second);
  // Only the invalid byte differs from what was stored: it arrives as the replacement character
  // U+FFFD.
  EXPECT_EQ((*members)["fan_timers"].AsString(),
            "tab\t, bell \x07, accented \xc3\xa9, broken \uFFFD");
}

TEST_F(Analytics, AStoredEventWithoutAnIdDoesNotBlockTheQueue) {
  StartWithAccount();
  Prefs().SetString("events", "[{}]");
  // Starting again loads the bare event from the store, and the send in this helper must then
  // clear it along with the rest.
  StartWithAccount();
  EXPECT_TRUE(Queue().empty());
}

TEST_F(Analytics, TheShippedExperimentsStandInForAFailedRequestButNotForNonsense) {
  // The list breaks off in the middle of a text. The log must report the error without quoting the
  // answer, and the shipped experiments must not step in, as they do after status 500 below.
  Answer("/experiments", Envelope(R"([{"token": "SECRET)"));
  StartHub();
  Wait(1);
  EXPECT_TRUE(Contains(log, "JSON serialization error: "));
  EXPECT_FALSE(Contains(log, "SECRET"));
  EXPECT_FALSE(Prefs().HasKey("intro_chat_settings"));

  Answer("/experiments", {.status = 500});
  StartHub();
  Wait(1);
  EXPECT_TRUE(Contains(log, "Network error occurred: "));
  EXPECT_TRUE(Prefs().HasKey("intro_chat_settings"));
}

TEST_F(Analytics, AWellFormedExperimentIsAssignedOnce) {
  // Shares of 0 and 100 leave only group 1, so chance plays no part. The second entry has no
  // default group and is not assigned.
  Answer("/experiments", Envelope(R"([
    {"id": 4, "description": "remove intro chat", "default_group": -1, "group_percentages": [0, 100]},
    {"id": 5, "description": "fail level do over", "group_percentages": [100]}])"));
  StartHub();
  Wait(1);
  EXPECT_EQ(Prefs().GetInt("intro_chat_settings"), 1);
  EXPECT_EQ(Prefs().GetInt("onboarding_state"), 1);
  EXPECT_FALSE(Prefs().HasKey("fail_level_do_over"));

  answers.clear();
  StartHub();
  Wait(1);
  EXPECT_EQ(Prefs().GetInt("intro_chat_settings"), 1);
  // The default of -1 tells a key that is absent from an assignment to group 0.
  EXPECT_EQ(Prefs().GetInt("fail_level_do_over", -1), 0);

  Hub().ExperimentService->ClearActiveExperiments();
  EXPECT_FALSE(Prefs().HasKey("intro_chat_settings") || Prefs().HasKey("fail_level_do_over"));
}

}  // namespace
}  // namespace mm
