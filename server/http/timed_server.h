#pragma once

#include <httplib.h>

#include <chrono>

namespace mm::server {

// An HTTP server that gives each request a deadline to arrive, headers and body together, and
// answers one request a connection. The library's own read timeout counts only silence, so a
// client that sends a line of header a second would otherwise hold its worker for ever.
class TimedServer : public httplib::Server {
 public:
  explicit TimedServer(std::chrono::seconds longestRequest) : _longestRequest(longestRequest) {}

 private:
  // Takes the library's place for each accepted connection; it runs on a worker.
  bool process_and_close_socket(socket_t socket) override;

  std::chrono::seconds _longestRequest;
};

}  // namespace mm::server
