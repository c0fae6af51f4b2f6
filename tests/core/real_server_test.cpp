/*
 * Runs the app over real loopback connections, once against a server process and once against a
 * port that stays silent. Both tests set the two base URLs before the app starts, so that its
 * start already talks to that server.
 */
#include <arpa/inet.h>
#include <unistd.h>

#include "core/analytics/wexa_analytics.h"
#include "core/backend/async_http_client.h"
#include "core/backend/rest_client.h"
#include "tests/core/core_test.h"
#include "tests/support/server_process.h"

namespace mm {
namespace {

// A port that takes connections and never answers.
class SilentServer {
 public:
  // The address is zeroed, so port 0 lets the system pick a free one, which getsockname then reads
  // back for the URL. If bind or listen fails, url stays empty, and the test asserts on that.
  // Nothing calls accept: the system completes connections from the backlog, so a client connects
  // and then waits for an answer.
  SilentServer() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_socket, generic, size) != 0 || listen(_socket, SOMAXCONN) != 0) return;
    getsockname(_socket, generic, &size);
    url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
  }
  ~SilentServer() { close(_socket); }

  std::string url;

 private:
  int _socket = socket(AF_INET, SOCK_STREAM, 0);
};

using RealServer = CoreTest;

TEST_F(RealServer, TheFirstEventYieldsATokenThatLaterRequestsCarry) {
  const ServerProcess server(folder / "server");
  ASSERT_FALSE(server.url.empty());
  options.apiUrl = options.contentUrl = server.url;
  StartHub();
  ASSERT_TRUE(WaitFor([&] { return Prefs().HasKey("token"); }));
  EXPECT_TRUE(ParseInt(Prefs().GetString("user_id")));

  auto& http = Get<AsyncHttpClient>();
  // This request is sent without the token and must yield no value.
  EXPECT_FALSE(Await(http.Get<Json>(ApiUrl("/whitelist/auth"))));
  // Each round adds another event and gives it a second to go out; the stored list reads "[]"
  // again once the events have been taken.
  EXPECT_TRUE(WaitFor(
      [&] {
        Get<IWexaAnalytics>().AddEventToStack(EVENT_TYPE::TRANSACTION, "", true);
        Wait(1);
        return Prefs().GetString("events") == "[]";
      },
      1))
      << "the server takes events only with the token";

  // The zero bytes after the PNG signature would cut the picture short wherever it was handled as
  // a C string.
  const std::string png = std::string("\x89PNG\r\n\x1a\n") + std::string(20'000, '\0');
  std::string payload;
  Await(Get<RestClient>().PostForm(
      ApiUrl("/users/uploadimage"), {{"avatar_file", png, "new_avatar", "image/png"}},
      {&Hub(), [&](std::string text) { payload = text; }}, {UserToken::Get(Hub())}));
  EXPECT_EQ(Await(http.GetBinary(FromJson<std::string>(payload).value_or(""))), png);

  EXPECT_FALSE(Contains(log, Prefs().GetString("token")));
}

TEST_F(RealServer, AServerThatHangsDoesNotHoldTheSplashForGood) {
  const SilentServer server;
  ASSERT_FALSE(server.url.empty());
  options.apiUrl = options.contentUrl = server.url;
  EXPECT_TRUE(Boot());
  EXPECT_TRUE(Contains(log, "Starting without the party downloads"));
}

}  // namespace
}  // namespace mm
