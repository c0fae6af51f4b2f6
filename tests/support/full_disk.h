#pragma once

#include <sys/resource.h>
#include <csignal>

namespace mm {

// While it lives, no file can grow, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit none{0, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }

  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  void (*_handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
  rlimit _limit{};
};

}  // namespace mm
