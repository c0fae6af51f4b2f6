#include "platform/heap.h"

#include <malloc.h>

namespace mm {

void KeepLargeBlocksApart() { mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes); }

void ShareHeapsAmongThreads() { mallopt(M_ARENA_MAX, kMostHeaps); }

void ReturnFreePages() { malloc_trim(0); }

}  // namespace mm
