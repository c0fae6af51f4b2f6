#include "platform/heap.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <utility>

namespace mm {

void KeepLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes); }

void ShareHeapsAmongThreads() { mallopt(M_ARENA_MAX, kMostHeaps); }

void ReturnFreePages() { malloc_trim(0); }

namespace {

// The C library's own limit on the blocks that get pages of their own.
constexpr int kMostBlocksApart = 65536;

// While it lives, every large block is taken from a heap.
class LargeBlocksInHeap {
 public:
  LargeBlocksInHeap() { mallopt(M_MMAP_MAX, 0); }
  ~LargeBlocksInHeap() { mallopt(M_MMAP_MAX, kMostBlocksApart); }
  LargeBlocksInHeap(const LargeBlocksInHeap&) = delete;
  LargeBlocksInHeap& operator=(const LargeBlocksInHeap&) = delete;
};

}  // namespace

HeapRoom::HeapRoom(std::size_t bytes) {
  {
    const LargeBlocksInHeap inHeap;
    _room = std::malloc(bytes);
    _guard = std::malloc(1);
  }
  // Each page is written: asking the system to bring the range in left its pages to be faulted
  // in again by the block's first writer in most runs.
  if (!_room) return;
  _broughtIn =
      std::async(std::launch::async, [room = _room, bytes] { std::memset(room, 0, bytes); });
}

HeapRoom::~HeapRoom() {
  if (_broughtIn.valid()) _broughtIn.wait();
  std::free(_room);
  std::free(_guard);
}

void HeapRoom::Use(const std::function<void()>& allocate) {
  if (_broughtIn.valid()) _broughtIn.wait();
  std::free(std::exchange(_room, nullptr));
  const LargeBlocksInHeap inHeap;
  allocate();
}

std::size_t ResidentBytes() {
  std::size_t totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return residentPages * sysconf(_SC_PAGESIZE);
}

}  // namespace mm
