#include "platform/heap.h"

#include <malloc.h>

namespace mm {
namespace {

// Above most of what a frame allocates, below a picture's raster.
constexpr int kLargeBlockBytes = 256 << 10;

}  // namespace

void KeepLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes); }

void ShareHeapsAmongThreads() { mallopt(M_ARENA_MAX, kMostHeaps); }

void ReturnFreePages() { malloc_trim(0); }

}  // namespace mm
