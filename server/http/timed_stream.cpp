/*
 * Carries a connection's bytes under time limits: each transfer first waits in poll for the
 * socket, and only then calls recv or send. Reads go through a buffer whose unread bytes lie
 * between `_start` and `_end`; the two are equal when it is empty.
 */
#include "server/http/timed_stream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace mm::server {
namespace {

using std::chrono::milliseconds;

using AddressGetter = int (*)(int, sockaddr*, socklen_t*);

void NameAddress(socket_t socket, AddressGetter get, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  auto* raw = reinterpret_cast<sockaddr*>(&address);
  std::array<char, NI_MAXHOST> host{};
  std::array<char, NI_MAXSERV> service{};
  // The numeric flags give the address as digits without a DNS lookup. On failure `ip` and `port`
  // keep what the caller had in them.
  if (get(socket, raw, &length) != 0 ||
      getnameinfo(raw, length, host.data(), host.size(), service.data(), service.size(),
                  NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
    return;
  }
  ip = host.data();
  port = std::atoi(service.data());
}

}  // namespace

bool TimedStream::Wait(short event, milliseconds longest) const {
  pollfd watched{.fd = _socket, .events = event, .revents = 0};
  int ready = 0;
  do {
    // A negative timeout would make poll wait for ever, so a deadline already passed becomes 0,
    // which only asks what is ready now.
    ready = poll(&watched, 1, static_cast<int>(std::max(longest, milliseconds(0)).count()));
  } while (ready < 0 && errno == EINTR);
  // A timeout gives 0 and an error a negative number; both count as not ready.
  return ready > 0;
}

bool TimedStream::is_readable() const {
  // Bytes already received can be read even after the deadline.
  if (_start < _end) return true;
  const auto left = std::chrono::duration_cast<milliseconds>(_limits.readDeadline - Clock::now());
  // The shorter limit wins: with 2 seconds to the deadline and a longest pause of 5, the wait is 2
  // seconds.
  return Wait(POLLIN, std::min(left, _limits.longestPause));
}

bool TimedStream::is_writable() const { return Wait(POLLOUT, _limits.longestWrite); }

ssize_t TimedStream::read(char* data, size_t size) {
  if (_start == _end) {
    if (!is_readable()) return -1;
    ssize_t got = 0;
    do {
      got = recv(_socket, _buffer.data(), _buffer.size(), 0);
    } while (got < 0 && errno == EINTR);
    // Zero means that the client has closed its side. The buffer stays empty in this case.
    if (got <= 0) return got;
    _start = 0;
    _end = static_cast<size_t>(got);
  }
  // May return less than was asked for, but never waits for more: from a block of 300 bytes, a
  // read of 1 leaves 299 for the next calls.
  const size_t taken = std::min(size, _end - _start);
  std::memcpy(data, _buffer.data() + _start, taken);
  _start += taken;
  return static_cast<ssize_t>(taken);
}

ssize_t TimedStream::write(const char* data, size_t size) {
  if (!is_writable()) return -1;
  ssize_t sent = 0;
  do {
    // A client that has gone must not end the server with SIGPIPE.
    sent = send(_socket, data, size, MSG_NOSIGNAL);
  } while (sent < 0 && errno == EINTR);
  // The socket may take only part of the data, so the result can be less than `size`.
  return sent;
}

void TimedStream::get_remote_ip_and_port(std::string& ip, int& port) const {
  NameAddress(_socket, getpeername, ip, port);
}

void TimedStream::get_local_ip_and_port(std::string& ip, int& port) const {
  NameAddress(_socket, getsockname, ip, port);
}

}  // namespace mm::server
