/*
 * Checks how forms and multipart bodies are encoded, and how several transports send requests and
 * hand back answers. An answer reaches the callback given to Send from within Poll, so the tests
 * send, poll, and then look at what the callback gathered. Threaded transports work on a JobThread
 * that two of them may share, and thread ids show where each step ran. The curl tests talk to a
 * server on this machine that is started and stopped around each test.
 */
#include "platform/http.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <any>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include "platform/transports.h"

namespace mm {
namespace {

// Only a transport that hangs gets this far: the curl transport below is allowed 2 seconds for a
// whole exchange.
constexpr auto kLongestExchange = std::chrono::seconds(20);

// Polls until the callback has run, so that a test can use an exchange like a plain call. The
// check before the loop holds the transport to answering from Poll, not from within Send. When
// time runs out, the test is marked as failed and a status of -1 is returned, so the caller's
// expectations still have a response to look at.
HttpResponse Exchange(Transport& transport, HttpRequest request) {
  std::optional<HttpResponse> response;
  transport.Send(std::move(request), [&](HttpResponse answer) { response = std::move(answer); });
  EXPECT_FALSE(response) << "answered before a poll";
  const auto deadline = std::chrono::steady_clock::now() + kLongestExchange;
  while (!response && std::chrono::steady_clock::now() < deadline) {
    transport.Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (!response) ADD_FAILURE() << "still under way after " << kLongestExchange.count() << " s";
  return response.value_or(HttpResponse{.status = -1});
}

TEST(Http, FormsAndAddresses) {
  // The value is full of the characters that a form uses to separate and to escape, so one that
  // went out unescaped would spoil the round trip.
  const HttpFields fields = {{"a b", "[{\"x\":1}]&=+%é"}, {"empty", ""}};
  EXPECT_EQ(DecodeForm(EncodeForm(fields)), fields);
  // The plus reads as a space, the % stands for itself because no two hex digits follow it, "r"
  // without "=" has an empty value, and "#end" belongs to neither path nor query.
  const HttpRequest request{.url = "http://host:80/a/b?q=1+2%&r#end"};
  EXPECT_EQ(request.Path(), "/a/b");
  EXPECT_EQ(request.Query(), (HttpFields{{"q", "1 2%"}, {"r", ""}}));
}

TEST(Http, MultipartCarriesAnyBytes) {
  // The length is given because the text holds a zero byte, where a C string would end. Its line
  // breaks and dashes resemble the start of a boundary, which the decoder must not take them for.
  const std::string bytes("\r\n\r\n--\0\xff", 8);
  const MultipartBody form =
      EncodeMultipart({{"note", ""}, {"file", bytes, "my \"face\".png", "image/png"}});
  const auto sections = DecodeMultipart(form.contentType, form.body).value();
  ASSERT_EQ(sections.size(), 2u);
  EXPECT_EQ(sections[1].data, bytes);
  EXPECT_EQ(sections[1].fileName, "my \"face\".png");
  // The cut takes away the end of the closing boundary. A body that stops short is refused whole,
  // not read as far as it goes.
  EXPECT_FALSE(DecodeMultipart(form.contentType, form.body.substr(0, form.body.size() - 20)));
}

TEST(Http, RoutesByPrefixAndKeepsAHistory) {
  RoutingTransport transport(std::make_unique<OfflineTransport>());
  transport.Route("http://local/",
                  std::make_unique<InProcessTransport>([](const HttpRequest& request) {
                    // A handler's exception has to become a response with status 500 instead of
                    // escaping through Poll.
                    if (request.Path() == "/broken") throw std::runtime_error("broken");
                    return HttpResponse{.status = 200};
                  }));
  EXPECT_TRUE(Exchange(transport, {.url = "http://local/a"}).Ok());
  EXPECT_TRUE(Exchange(transport, {.url = "http://far/a"}).IsConnectionError());
  EXPECT_EQ(Exchange(transport, {.url = "http://local/broken"}).status, 500);
  // This overrules the routes as well: the request that succeeded above now gets a connection
  // error.
  transport.SetReachable(false);
  EXPECT_TRUE(Exchange(transport, {.url = "http://local/a"}).IsConnectionError());
  // Failed exchanges are kept too, oldest first, so index 2 is the broken one.
  ASSERT_EQ(transport.History().size(), 4u);
  EXPECT_EQ(transport.History()[2].status, 500);
}

// Each request is timed on the sender's thread and answered on the shared one, slowly, so that a
// poll has to wait for what is under way.
struct SlowServer {
  // Taken when the server is made, which therefore has to happen on the thread that sends.
  std::thread::id sender = std::this_thread::get_id();
  // Filled on the transport's thread without a lock, so it is read only after a poll, or the
  // transport's end, has waited for that work.
  std::vector<std::string> answered;
  std::atomic<int> handledElsewhere = 0;

  // Works in two stages: the outer function takes the path out of the request, and the function
  // that it returns does the slow part later. Both keep a pointer to this server, which must
  // outlive the transport. A broken request throws before it is noted, so it appears neither in
  // the list nor in the count.
  ThreadedTransport::Preparer Preparer() {
    return [this](HttpRequest request) -> ThreadedTransport::Answer {
      EXPECT_EQ(std::this_thread::get_id(), sender);
      return [this, path = request.Path()] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (path == "/broken") throw std::runtime_error("broken");
        answered.push_back(path);
        if (std::this_thread::get_id() != sender) ++handledElsewhere;
        return HttpResponse{.status = 200, .body = path};
      };
    };
  }
};

TEST(Http, AThreadedTransportAnswersInTheFirstPollAfterARequestInTheOrderSent) {
  SlowServer server;
  const auto thread = std::make_shared<JobThread>();
  // Sharing one thread puts the requests of both transports into a single queue, which is why the
  // server sees them in the order sent.
  ThreadedTransport api(server.Preparer(), thread), content(server.Preparer(), thread);
  std::vector<std::string> taken;
  const auto take = [&](HttpResponse response) { taken.push_back(response.body); };
  api.Send({.url = "http://a/1"}, take);
  content.Send({.url = "http://c/2"}, take);
  // A callback may send again while a poll is running it. That request is left for the next poll,
  // so "/3" is still missing after the first round.
  api.Send({.url = "http://a/broken"}, [&](HttpResponse response) {
    EXPECT_EQ(response.status, 500);
    api.Send({.url = "http://a/3"}, take);
  });
  EXPECT_TRUE(taken.empty()) << "answered before a poll";
  api.Poll();
  content.Poll();
  EXPECT_EQ(taken, (std::vector<std::string>{"/1", "/2"}));
  api.Poll();
  EXPECT_EQ(taken, (std::vector<std::string>{"/1", "/2", "/3"}));
  EXPECT_EQ(server.answered, (std::vector<std::string>{"/1", "/2", "/3"}));
  EXPECT_EQ(server.handledElsewhere, 3);
}

// A reply is read where the transport answers it: on its thread beside the wait, or as the answer
// is handed back; a reply over the request's limit is not read at all.
TEST(Http, ARequestsDigesterReadsEachReplyWithinItsLimitOnTheTransportsThreadIfItHasOne) {
  SlowServer server;
  ThreadedTransport threaded(server.Preparer(), std::make_shared<JobThread>());
  InProcessTransport inProcess([](const HttpRequest& request) {
    return HttpResponse{.status = 200, .body = request.Path()};
  });
  const std::thread::id sender = std::this_thread::get_id();
  // Returns the thread's id beside the body, so that the callback can tell where the reply was
  // read.
  const HttpDigester digester = [](const HttpResponse& reply) -> std::any {
    return std::pair(reply.body, std::this_thread::get_id());
  };
  std::vector<std::pair<std::string, bool>> read;
  const auto take = [&](HttpResponse response) {
    if (!response.digest.has_value()) {
      read.emplace_back(response.error, false);
      return;
    }
    const auto [body, thread] =
        std::any_cast<std::pair<std::string, std::thread::id>>(response.digest);
    read.emplace_back(body, thread != sender);
  };
  threaded.Send({.url = "http://a/far", .digester = digester}, take);
  // The body would be "/toolong", eight bytes against a limit of three, so an error arrives and no
  // digest.
  threaded.Send({.url = "http://a/toolong", .maxReplyBytes = 3, .digester = digester}, take);
  inProcess.Send({.url = "http://a/near", .digester = digester}, take);
  threaded.Poll();
  inProcess.Poll();
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0], std::pair(std::string("/far"), true));
  EXPECT_FALSE(read[1].second);
  EXPECT_NE(read[1].first, "/toolong");
  EXPECT_EQ(read[2], std::pair(std::string("/near"), false));
}

// What an answer holds, the request that it was prepared from and the request's digester, is let
// go of on the transport's thread before the response is handed back, rather than by the poll on
// the sender's, and no transport on the way keeps a copy of the digester.
TEST(Http, AThreadedTransportLetsGoOfEachAnswerOnItsThread) {
  // Made by the preparer on the sender's thread, and counted only if it is destroyed on another
  // one.
  struct Held {
    std::atomic<int>& freedElsewhere;
    const std::thread::id sender = std::this_thread::get_id();
    ~Held() {
      if (std::this_thread::get_id() != sender) ++freedElsewhere;
    }
  };
  std::atomic<int> freedElsewhere = 0;
  const ThreadedTransport::Preparer prepare = [&](HttpRequest) -> ThreadedTransport::Answer {
    // Copies of the answer share one Held through the pointer, so the count rises once, when the
    // last copy goes.
    return [held = std::make_shared<Held>(freedElsewhere)] { return HttpResponse{.status = 200}; };
  };
  RoutingTransport transport(std::make_unique<OfflineTransport>());
  transport.Route("http://a/",
                  std::make_unique<ThreadedTransport>(prepare, std::make_shared<JobThread>()));
  // Each living copy of the digester holds this token, so its use count less one, for the test's
  // own pointer, is the number of copies kept.
  const auto token = std::make_shared<int>();
  HttpDigester digester = [token](const HttpResponse&) -> std::any { return true; };
  std::optional<int> freedBeforeAnswer;
  long digestersKept = 0;
  transport.Send({.url = "http://a/1", .digester = std::move(digester)}, [&](HttpResponse answer) {
    EXPECT_TRUE(answer.digest.has_value());
    // Read inside the callback, since a count taken after the poll could not show that the release
    // came before the response.
    freedBeforeAnswer = freedElsewhere.load();
    digestersKept = token.use_count() - 1;
  });
  transport.Poll();
  EXPECT_EQ(freedBeforeAnswer, 1) << "the answer's request";
  EXPECT_EQ(digestersKept, 0);
}

TEST(Http, AThreadedTransportFinishesWhatWasSentBeforeItEnds) {
  SlowServer server;
  {
    // Ends with the block, without a poll: its destructor has to wait until both answers are made
    // and yet hand neither to a callback. The server stands outside the block because those
    // answers still use it.
    ThreadedTransport transport(server.Preparer(), std::make_shared<JobThread>());
    for (const char* url : {"http://a/1", "http://a/2"})
      transport.Send({.url = url}, [](HttpResponse) { ADD_FAILURE() << "answered after its end"; });
  }
  EXPECT_EQ(server.answered, (std::vector<std::string>{"/1", "/2"}));
}

// Gives each test a real server on a thread of its own and a curl transport with limits small
// enough to reach. The stall limit of 30 seconds lies far beyond the total of 2, so a slow reply
// is ended by the total.
class CurlTest : public testing::Test {
 protected:
  void SetUp() override {
    using httplib::Request, httplib::Response;
    server.Put("/echo", [](const Request& in, Response& out) {
      out.set_content(in.get_header_value("token") + in.body, "text/plain");
    });
    server.Get("/large", [](const Request&, Response& out) {
      out.set_content(std::string(2000, 'x'), "text/plain");
    });
    // No handler serves /missing, so a client that follows ends with 404 and one that does not
    // reports 302.
    server.Get("/moved", [](const Request&, Response& out) { out.set_redirect("/missing"); });
    // Two bytes a second for ever: quick enough for any low-speed limit.
    server.Get("/trickle", [](const Request&, Response& out) {
      out.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return sink.is_writable() && sink.write("x", 1);
      });
    });
    // The system picks a free port, so tests running side by side do not clash. Binding before the
    // thread starts makes the port known here.
    base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    listener = std::thread([this] { server.listen_after_bind(); });
    // Without this wait, a request or the stop in TearDown could come before the server is
    // running.
    while (!server.is_running()) {
      std::this_thread::yield();
    }
  }

  void TearDown() override {
    transport.reset();
    // Makes the listening call return; without it the join would wait for ever.
    server.stop();
    listener.join();
  }

  httplib::Server server;
  std::thread listener;
  std::string base;
  std::unique_ptr<Transport> transport =
      MakeCurlTransport({.stallSeconds = 30, .totalSeconds = 2, .replyBytes = 1000});
};

TEST_F(CurlTest, SendsHeadersAndBodiesAndTellsStatusErrorsApart) {
  EXPECT_EQ(Exchange(*transport, {"PUT", base + "/echo", {{"token", "t"}}, "body"}).body, "tbody");
  // A status error is still an answer, unlike the refused connection on the next line, where
  // nothing is expected to listen on port 1.
  EXPECT_EQ(Exchange(*transport, {.url = base + "/moved"}).ErrorText(), "HTTP 404");
  EXPECT_TRUE(Exchange(*transport, {.url = "http://127.0.0.1:1/"}).IsConnectionError());
}

TEST_F(CurlTest, RefusesWhatIsUnsafe) {
  EXPECT_TRUE(Exchange(*transport, {.url = "file:///dev/null"}).error.starts_with("Unsupported"));
  EXPECT_EQ(Exchange(*transport, {.url = base + "/large"}).error,
            "The reply is longer than 1000 bytes");
  // Sent as it stands, the line break would turn the rest of the value into a header of its own.
  EXPECT_TRUE(
      Exchange(*transport, {"PUT", base + "/echo", {{"token", "a\r\nb: c"}}}).IsConnectionError());
  // Without headers the same address was followed to its 404. With a token the redirect is not
  // followed, so the token does not travel on to wherever a reply points.
  EXPECT_EQ(Exchange(*transport, {"GET", base + "/moved", {{"token", "secret"}}}).status, 302);
}

// Linux lists the files mapped into a process here, a loaded shared library among them.
bool IsNetworkLibraryLoaded() {
  std::ifstream maps("/proc/self/maps");
  for (std::string line; std::getline(maps, line);) {
    if (line.find("libcurl") != std::string::npos) return true;
  }
  return false;
}

// In a fresh process, so that no other test has opened the library before.
TEST_F(CurlTest, OpensTheNetworkLibraryOnlyForItsFirstRequest) {
  // This style starts the test program anew for the child, which runs SetUp itself and so has its
  // own server thread; a plain fork would carry over libraries that are already loaded.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The exit code tells the cases apart: 1 if the library was there before the request, 2 if it is
  // missing even after it, and 0 if it came with the request.
  EXPECT_EXIT(
      {
        const bool isLoadedTooSoon = IsNetworkLibraryLoaded();
        Exchange(*transport, {"PUT", base + "/echo", {}, "body"});
        std::exit(isLoadedTooSoon ? 1 : IsNetworkLibraryLoaded() ? 0 : 2);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(CurlTest, EndsAReplyThatTricklesAtItsTimeOut) {
  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(Exchange(*transport, {.url = base + "/trickle"}).IsConnectionError());
  // Five seconds leave a slow machine some room above the total of 2, yet stay well below the
  // stall limit of 30.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace mm
