#pragma once

#include <httplib.h>

#include <array>
#include <chrono>

namespace mm::server {

// A connection's socket as the library reads and writes it. Reading fails once the deadline has
// passed or the client has been silent too long; writing fails once the client has not taken
// bytes for too long.
class TimedStream final : public httplib::Stream {
 public:
  using Clock = std::chrono::steady_clock;
  struct Limits {
    Clock::time_point readDeadline;
    std::chrono::milliseconds longestPause;
    std::chrono::milliseconds longestWrite;
  };

  TimedStream(socket_t socket, const Limits& limits) : _socket(socket), _limits(limits) {}

  bool is_readable() const override;
  bool is_writable() const override;
  ssize_t read(char* data, size_t size) override;
  ssize_t write(const char* data, size_t size) override;
  void get_remote_ip_and_port(std::string& ip, int& port) const override;
  void get_local_ip_and_port(std::string& ip, int& port) const override;
  socket_t socket() const override { return _socket; }

 private:
  // The library reads a header a byte at a time, so bytes are taken from the socket in blocks.
  static constexpr size_t kBufferBytes = 4096;

  bool Wait(short event, std::chrono::milliseconds longest) const;

  socket_t _socket;
  Limits _limits;
  std::array<char, kBufferBytes> _buffer{};
  size_t _start = 0;
  size_t _end = 0;
};

}  // namespace mm::server
