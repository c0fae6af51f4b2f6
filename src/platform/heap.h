#pragma once

#include <cstddef>
#include <functional>
#include <future>

namespace mm {

// The most heaps that the C library keeps for the threads: more than the game runs threads (the
// main thread, the workers and the rasteriser's, 47 on a machine of 15 cores), so that each has a
// heap of its own. With fewer, the C library hands the threads beyond them the heaps that there are
// in turn, the main thread's among them, and the main thread then waits on that heap's lock while a
// worker allocates: with two, dozens of times in a first launch.
constexpr int kMostHeaps = 64;
// A block at least this large gets pages of its own, which go back to the system as it is freed:
// above most of what a frame allocates, below a picture's raster.
constexpr std::size_t kLargeBlockBytes = 256 << 10;

// The C library grows its threshold for giving a block pages of its own up to the largest block
// freed so far. After the first large picture, every raster then lands in the shared heap, and the
// holes that it leaves when freed stay resident. A fixed threshold keeps large blocks apart, and
// each goes back to the system as it is freed.
void KeepLargeBlocksApart();
// Otherwise the C library keeps up to eight heaps for each core. Every heap keeps the holes that
// its thread's work leaves until `ReturnFreePages`, which trims them all.
void ShareHeapsAmongThreads();
// Hands the free pages inside the heap back to the system.
void ReturnFreePages();
// The bytes of the process that are in memory, as the system counts them.
std::size_t ResidentBytes();

// Room in the heap of the thread that makes it, whose pages are brought into memory on a thread of
// their own. A library that allocates a large block and clears it, as a graphics driver does a
// texture, pays a page fault for each fresh page: 16 MiB took 11 ms, nine tenths of them faults,
// against 1.3 ms in pages already in memory. Taking that block from this room moves the faults
// off the thread that waits for it.
class HeapRoom {
 public:
  explicit HeapRoom(std::size_t bytes);
  ~HeapRoom();
  HeapRoom(const HeapRoom&) = delete;
  HeapRoom& operator=(const HeapRoom&) = delete;

  // On the thread that made the room: hands the room back to the heap and runs `allocate` with
  // every large block taken from the heap rather than from pages of its own, so that the first
  // that fits lands in the room. Another thread's large block made meanwhile stays in a heap too,
  // until `ReturnFreePages`. A second call finds no room.
  void Use(const std::function<void()>& allocate);

 private:
  void* _room = nullptr;
  // Keeps the room from joining the heap's free end once handed back, which the C library would
  // give back to the system at once.
  void* _guard = nullptr;
  std::future<void> _broughtIn;
};

}  // namespace mm
