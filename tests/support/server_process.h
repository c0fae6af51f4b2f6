#pragma once

#include <sys/types.h>

#include <string>

namespace mm {

// A merrymaze-server on a free port of the loopback, stopped with this object.
class ServerProcess {
 public:
  explicit ServerProcess(const std::string& dataDir);
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;
  ~ServerProcess();

  // Empty when the server did not start.
  std::string url;

 private:
  pid_t _pid = 0;
};

}  // namespace mm
