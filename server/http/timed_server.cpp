#include "server/http/timed_server.h"

#include <sys/socket.h>
#include <unistd.h>

#include "server/http/timed_stream.h"

namespace mm::server {
namespace {

std::chrono::milliseconds Duration(time_t seconds, time_t microseconds) {
  return std::chrono::seconds(seconds) + std::chrono::duration_cast<std::chrono::milliseconds>(
                                             std::chrono::microseconds(microseconds));
}

}  // namespace

bool TimedServer::process_and_close_socket(socket_t socket) {
  TimedStream stream(socket, {.readDeadline = TimedStream::Clock::now() + _longestRequest,
                              .longestPause = Duration(read_timeout_sec_, read_timeout_usec_),
                              .longestWrite = Duration(write_timeout_sec_, write_timeout_usec_)});
  // An idle kept-alive connection would hold a worker too, so each one closes after its answer.
  bool closed = false;
  const bool answered = process_request(stream, /*close_connection=*/true, closed, nullptr);
  shutdown(socket, SHUT_RDWR);
  close(socket);
  return answered;
}

}  // namespace mm::server
