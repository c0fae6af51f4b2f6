// merrymaze-server: the stand-in backend and content server on a loopback port.

#include <fmt/core.h>
#include <httplib.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdio>
#include <mutex>

#include "platform/platform.h"
#include "server/backend.h"
#include "server/http/timed_server.h"

namespace mm::server {
namespace {

constexpr char kLoopback[] = "127.0.0.1";
constexpr int kDefaultPort = 5080;
constexpr size_t kMaxRequestBytes = size_t{64} << 20;
// Each connection holds a worker while it sends its request, so a few slow ones would hold them
// all; with these, hundreds of them leave room for the players.
constexpr size_t kWorkers = 256;
// How long a request may take to arrive: a silent pause, and the whole of its headers and body.
constexpr int kLongestPauseSeconds = 5;
constexpr auto kLongestRequest = std::chrono::seconds(30);

HttpRequest ToRequest(const httplib::Request& in, std::string body) {
  HttpRequest request{.method = in.method,
                      .url = fmt::format("http://{}{}", kLoopback, in.target),
                      .body = std::move(body)};
  for (const auto& [name, value] : in.headers) {
    request.SetHeader(name, value);
  }
  return request;
}

// The library takes a multipart body apart as it reads it, so it has to be put together again.
HttpRequest ReadMultipart(const httplib::Request& in, const httplib::ContentReader& read) {
  std::vector<MultipartSection> sections;
  const bool complete = read(
      [&](const httplib::MultipartFormData& part) {
        sections.push_back({part.name, "", part.filename, part.content_type});
        return true;
      },
      [&](const char* data, size_t size) {
        sections.back().data.append(data, size);
        return true;
      });
  if (!complete) return ToRequest(in, "");
  MultipartBody multipart = EncodeMultipart(sections);
  HttpRequest request = ToRequest(in, std::move(multipart.body));
  request.SetHeader("Content-Type", multipart.contentType);
  return request;
}

// Read here because the library's own reader refuses forms above 8 KB.
HttpRequest ReadRequest(const httplib::Request& in, const httplib::ContentReader& read) {
  if (in.is_multipart_form_data()) return ReadMultipart(in, read);
  std::string body;
  const bool complete = read([&](const char* data, size_t size) {
    body.append(data, size);
    return true;
  });
  return ToRequest(in, complete ? std::move(body) : "");
}

// Port 0 takes any free one. Returns the port taken, or a negative number.
int Bind(httplib::Server& server, int port) {
  if (port == 0) return server.bind_to_any_port(kLoopback);
  return server.bind_to_port(kLoopback, port) ? port : -1;
}

void Serve(Backend& backend, int port) {
  std::mutex oneAtATime;
  const auto answer = [&](const HttpRequest& request, httplib::Response& out) {
    const std::lock_guard lock(oneAtATime);
    const HttpResponse response = backend.Handle(request);
    out.status = response.status;
    out.set_content(response.body, response.contentType);
  };
  const auto withBody = [&](const httplib::Request& in, httplib::Response& out,
                            const httplib::ContentReader& read) {
    answer(ReadRequest(in, read), out);
  };

  TimedServer server(kLongestRequest);
  server.set_payload_max_length(kMaxRequestBytes);
  // The default also sets SO_REUSEPORT, which would let a second server share the port unnoticed.
  server.set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server.set_read_timeout(kLongestPauseSeconds);
  server.Get(".*", [&](const auto& in, auto& out) { answer(ToRequest(in, ""), out); });
  server.Post(".*", withBody);
  server.Put(".*", withBody);

  const int bound = Bind(server, port);
  if (bound < 0) throw std::runtime_error(fmt::format("cannot listen on port {}", port));
  fmt::print("Listening on http://{}:{}\n", kLoopback, bound);
  std::fflush(stdout);
  server.listen_after_bind();
}

}  // namespace
}  // namespace mm::server

int main(int argc, char** argv) {
  int port = mm::server::kDefaultPort;
  std::string dataDir;
  bool development = false;
  CLI::App options("The stand-in backend and content server of Merrymaze, on loopback.");
  options.add_option("--port", port, "The port; 0 takes any free one")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  options.add_option("--data-dir", dataDir, "The folder of the server's database")
      ->required()
      ->option_text("DIR");
  options.add_flag("--development", development,
                   "Open the development dashboard, whose shortcuts change accounts");
  CLI11_PARSE(options, argc, argv);

  try {
    const std::filesystem::path folder = dataDir;
    std::filesystem::create_directories(folder);
    const mm::AssetStore assets(mm::FindAssetsDir());
    const mm::WallClock clock;
    mm::Random random;
    mm::server::Backend backend(folder / mm::server::kDatabaseName, assets, clock, random);
    backend.development = development;
    mm::server::Serve(backend, port);
  } catch (const std::exception& error) {
    fmt::print(stderr, "merrymaze-server: {}\n", error.what());
    return 1;
  }
}
