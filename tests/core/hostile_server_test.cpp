// A journey through a server that stands between the app and the stand-in, and that trickles,
// floods or stalls some of its replies.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "tests/core/core_test.h"
#include "tests/support/server_process.h"
#include "tools/drive/journey.h"

namespace mm {
namespace {

using namespace std::chrono_literals;

// Larger than any download that the app takes.
constexpr size_t kFloodBytes = size_t{50} << 20;
constexpr size_t kFloodChunk = size_t{1} << 20;
// One flood of 50 MiB, stored or logged whole, would break either of these two bounds.
constexpr uintmax_t kLargestFile = uintmax_t{8} << 20;
constexpr size_t kLargestLog = size_t{10} << 20;

// The eight bytes that open each PNG file, so a flooded picture looks genuine at its start.
constexpr char kPngStart[] = "\x89PNG\r\n\x1a\n";

// Listens on a free local port from a thread of its own and treats each request by its number.
// Handlers run on the server's threads, several at a time, which is why the count and the stop
// flag are atomic.
class HostileServer {
 public:
  explicit HostileServer(const std::string& upstream) : _upstream(upstream) {
    const auto handle = [this](const httplib::Request& in, httplib::Response& out) {
      Handle(in, out);
    };
    _server.Get(".*", handle);
    _server.Post(".*", handle);
    _server.Put(".*", handle);
    url = "http://127.0.0.1:" + std::to_string(_server.bind_to_any_port("127.0.0.1"));
    _listener = std::thread([this] { _server.listen_after_bind(); });
    // The destructor's stop needs a server that is already running, so the constructor does not
    // return earlier.
    while (!_server.is_running()) {
      std::this_thread::yield();
    }
  }

  ~HostileServer() {
    // Set before the server is stopped, so handlers that sleep or flood give up soon and the join
    // need not wait for them to finish.
    _stopping = true;
    _server.stop();
    _listener.join();
  }

  std::string url;

 private:
  void Handle(const httplib::Request& in, httplib::Response& out) {
    const int number = _count++;
    // The first rule that fits wins, so their order counts. Request 1 trickles, 3 stalls, and 5
    // gets an endless envelope; 16 fits both the first and the last rule and trickles. The rest,
    // such as 2 when it asks for no file, reach the real backend.
    if (number % 5 == 1) return Trickle(out);
    if (number % 7 == 3) return Stall();
    const bool isFile = in.path.ends_with(".png") || in.path.ends_with(".zip");
    if (number % 2 == 0 && isFile) return Flood(out, kPngStart);
    if (number % 11 == 5) return Flood(out, R"({"successful": "true", "payload": ")");
    Forward(in, out);
  }

  // Two bytes a second, for as long as the app listens.
  void Trickle(httplib::Response& out) {
    out.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
      std::this_thread::sleep_for(500ms);
      return !_stopping && sink.write("x", 1);
    });
  }

  void Stall() {
    // At most 600 steps of 100 ms, a minute in all, cut short so that the flag is noticed between
    // them.
    for (int tick = 0; tick < 600 && !_stopping; ++tick) {
      std::this_thread::sleep_for(100ms);
    }
  }

  // A reply that begins as it should, and goes on far too long.
  void Flood(httplib::Response& out, std::string start) {
    out.set_content_provider(kFloodBytes, "application/octet-stream",
                             [this, start](size_t offset, size_t, httplib::DataSink& sink) {
                               std::string chunk(kFloodChunk, ' ');
                               // Only the first chunk carries the start. It replaces as many
                               // spaces as it is long, so a chunk stays at 1 MiB and 50 of them
                               // make up the promised length.
                               if (offset == 0) chunk.replace(0, start.size(), start);
                               return !_stopping && sink.write(chunk.data(), chunk.size());
                             });
  }

  void Forward(const httplib::Request& in, httplib::Response& out) {
    httplib::Headers headers;
    for (const auto& [name, value] : in.headers) {
      // Other headers belong to the app's connection to this server; the client writes its own for
      // the next one.
      if (name == "wexa-token-v2" || name == "Content-Type") headers.emplace(name, value);
    }
    httplib::Client client(_upstream);
    const std::string target = in.target.empty() ? in.path : in.target;
    const auto type = in.get_header_value("Content-Type");
    httplib::Result answer = in.method == "GET"    ? client.Get(target, headers)
                             : in.method == "POST" ? client.Post(target, headers, in.body, type)
                                                   : client.Put(target, headers, in.body, type);
    // No answer at all from the backend becomes a 502.
    if (!answer) {
      out.status = 502;
      return;
    }
    out.status = answer->status;
    out.set_content(answer->body, answer->get_header_value("Content-Type"));
  }

  std::string _upstream;
  httplib::Server _server;
  std::thread _listener;
  std::atomic<int> _count = 0;
  std::atomic<bool> _stopping = false;
};

using HostileServerTest = CoreTest;

TEST_F(HostileServerTest, AJourneyThroughAServerThatTricklesFloodsAndStallsEndsNormally) {
  // Declared before the hostile server and so destroyed after it, as that one forwards to it.
  const ServerProcess upstream(folder / "server");
  ASSERT_FALSE(upstream.url.empty());
  const HostileServer hostile(upstream.url);
  // An address of its own makes Prepare keep the real network, so this must be set before the
  // start.
  options.apiUrl = options.contentUrl = hostile.url;
  ASSERT_TRUE(Boot());
  EXPECT_NO_THROW(PlayJourney(*harness, 3))
      << log.substr(log.size() - std::min<size_t>(log.size(), 2000));
  // The app is closed first, so that the files are no longer changing while they are measured.
  Quit();

  for (const auto& file : std::filesystem::recursive_directory_iterator(options.dataDir)) {
    if (file.is_regular_file()) EXPECT_LE(file.file_size(), kLargestFile) << file.path();
  }
  EXPECT_LT(log.size(), kLargestLog);
  EXPECT_TRUE(Contains(log, "The reply is longer than")) << "no flood reached the app";
}

}  // namespace
}  // namespace mm
