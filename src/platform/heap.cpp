#include "platform/heap.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

namespace mm {

void KeepLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes); }

void ShareHeapsAmongThreads() { mallopt(M_ARENA_MAX, kMostHeaps); }

void ReturnFreePages() { malloc_trim(0); }

std::size_t ResidentBytes() {
  std::size_t totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace mm
