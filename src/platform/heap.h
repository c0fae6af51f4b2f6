#pragma once

#include <cstddef>

namespace mm {

// The most heaps that the C library keeps for the threads: the main thread's, and one that the
// workers share.
constexpr int kMostHeaps = 2;
// A block at least this large gets pages of its own, which go back to the system as it is freed:
// above most of what a frame allocates, below a picture's raster.
constexpr std::size_t kLargeBlockBytes = 256 << 10;

// The C library grows its threshold for giving a block pages of its own up to the largest block
// freed so far. After the first large picture, every raster then lands in the shared heap, and the
// holes that it leaves when freed stay resident. A fixed threshold keeps large blocks apart, and
// each goes back to the system as it is freed.
void KeepLargeBlocksApart();
// Otherwise each thread that allocates gets a heap of its own, up to eight for each core, and every
// heap keeps the holes that its thread's work leaves: over a long session, the picture workers and
// the renderer's threads hold megabytes that no one uses.
void ShareHeapsAmongThreads();
// Hands the free pages inside the heap back to the system.
void ReturnFreePages();
// The bytes of the process that are in memory, as the system counts them.
std::size_t ResidentBytes();

}  // namespace mm
