/*
 * Passes requests straight to the backend and checks both the answers and the player records they
 * leave. Register posts a NEW_USER event and reads the user from the answer; that user's token
 * then goes with later requests. Listeners set through OnEvent show which events are published and
 * with what profile.
 */
#include <gtest/gtest.h>

#include "core/analytics/event_records.h"
#include "core/settings/consts.h"
#include "tests/server/routes_fixture.h"

namespace mm::server {
namespace {

class AccountRoutes : public RoutesFixture {
 protected:
  AccountRoutes() : RoutesFixture(DateTime(2025, 3, 10)) {}

  static std::string EventBody(int type, const std::string& id, int cash = 0) {
    Events event;
    event.key = type;
    event.event_id = id;
    event.value.user.cash = cash;
    // The events travel as text inside JSON: the array is written first, and its text becomes the
    // value of the events field.
    return ToJson(EventsBody{NestedJsonText(ToJson(std::vector{event}))});
  }

  Json Payload(const HttpRequest& request) {
    return Json::Parse(PayloadOf(backend.Handle(request))).value();
  }

  // Sends the event id "0". Tests give their own events other ids, since an id the same account
  // has sent before is not published again.
  Userdata Register(const std::string& token = "") {
    const Json answer =
        Payload(Api("POST", "/events", token, EventBody(EVENT_TYPE::NEW_USER, "0")));
    return answer[0]["user"].As<Userdata>().value();
  }
};

TEST_F(AccountRoutes, EachFirstEventMakesAnAccountUnlessItCarriesAToken) {
  const Userdata first = Register();
  const Userdata second = Register();
  EXPECT_NE(first.user_id, second.user_id);
  EXPECT_NE(first.token, second.token);
  EXPECT_EQ(Register(first.token).user_id, first.user_id);
  EXPECT_EQ(backend.players.All().size(), 2u);
}

TEST_F(AccountRoutes, AnEventSentTwiceIsPublishedOnce) {
  const Userdata user = Register();
  int published = 0;
  // Set after Register, so the event that made the account is not counted.
  backend.OnEvent([&](const PlayerEvent&) { ++published; });
  const auto request = Api("POST", "/events", user.token, EventBody(EVENT_TYPE::AUTH, "1", 70));
  Payload(request);
  Payload(request);
  EXPECT_EQ(published, 1);
  EXPECT_EQ(backend.players.FindByToken(user.token)->profile.cash, 70);
}

TEST_F(AccountRoutes, EachEventIsPublishedWithItsProfileAndTheLatestIsStored) {
  const Userdata user = Register();
  std::vector<int> published;
  backend.OnEvent(
      [&](const PlayerEvent& event) { published.push_back(event.player.profile.cash); });
  std::vector<Events> events(3);
  for (int i = 0; i < 3; ++i) {
    events[i].key = EVENT_TYPE::AUTH;
    events[i].event_id = std::to_string(10 + i);
    // Cash falls from 30 over 20 to 10, so keeping the highest value instead of the latest would
    // show.
    events[i].value.user.cash = 30 - 10 * i;
  }
  Payload(Api("POST", "/events", user.token, ToJson(EventsBody{NestedJsonText(ToJson(events))})));
  // Each event carries the profile as it stood at that event, not the final one of the request.
  EXPECT_EQ(published, (std::vector{30, 20, 10}));
  EXPECT_EQ(backend.players.FindByToken(user.token)->profile.cash, 10);
}

TEST_F(AccountRoutes, BadRequestsGetAnErrorAndChangeNothing) {
  const Userdata user = Register();
  const std::string event = EventBody(EVENT_TYPE::AUTH, "1", 70);
  const std::string content = kStandInContentHost;
  // The first four lack a known token, and the next four have a body that cannot be used. The
  // others ask for what does not exist or for a path outside the content folder; %2e is an encoded
  // dot, so two steps up from quarbles leave that folder just as a plain ".." does.
  const std::pair<HttpRequest, int> cases[] = {
      {Api("POST", "/events", "", event), 401},
      {Api("POST", "/events", "forged", event), 401},
      {Api("GET", "/whitelist/auth", ""), 401},
      {Api("POST", "/users/uploadimage", "forged"), 401},
      {Api("POST", "/events", user.token, "{"), 400},
      {Api("POST", "/events", user.token, R"({"events":"[7]"})"), 400},
      {Api("POST", "/events", user.token, EventBody(EVENT_TYPE::AUTH, "", 70)), 400},
      {Api("POST", "/users/uploadimage", user.token, "junk"), 400},
      {Api("GET", "/scenes/sceneMeta/99", user.token), 404},
      {Api("GET", "/nothing", user.token), 404},
      {{.url = content + "/../data/settings.json"}, 400},
      {{.url = content + "/quarbles/%2e%2e/%2e%2e/data/settings.json"}, 400},
      {{.url = content + "//etc/passwd"}, 400},
      {{.url = content + "/quarbles"}, 404},
  };
  for (const auto& [request, status] : cases) {
    EXPECT_EQ(backend.Handle(request).status, status) << request.url << " " << request.body;
  }
  ASSERT_EQ(backend.players.All().size(), 1u);
  // Would be 70 had one of the refused events been applied.
  EXPECT_EQ(backend.players.All()[0].profile.cash, 0);
}

TEST_F(AccountRoutes, ARequestThatFailsHalfwayIsRolledBack) {
  const Userdata user = Register();
  // Fails while the event is being published, after the account itself was made by an earlier
  // request. That account must stay, and the new cash must not.
  backend.OnEvent([](const PlayerEvent&) { throw std::runtime_error("broken"); });
  const auto request = Api("POST", "/events", user.token, EventBody(EVENT_TYPE::AUTH, "1", 70));
  EXPECT_EQ(backend.Handle(request).status, 500);
  EXPECT_EQ(backend.players.FindByToken(user.token)->profile.cash, 0);
}

TEST_F(AccountRoutes, AnUploadedPictureIsServedAtTheAnsweredAddress) {
  // The zero byte is added as a single character, because a literal would end at it. A picture cut
  // short there would differ below.
  const std::string png = std::string("\x89PNG\r\n\x1a\n") + '\0' + "pixels";
  const MultipartBody form = EncodeMultipart({{"avatar_file", png, "new_avatar", "image/png"}});
  HttpRequest upload = Api("POST", "/users/uploadimage", Register().token, form.body);
  // The content type names the boundary, without which the form cannot be taken apart.
  upload.SetHeader("Content-Type", form.contentType);
  EXPECT_EQ(backend.Handle({.url = Payload(upload).AsString()}).body, png);
}

}  // namespace
}  // namespace mm::server
