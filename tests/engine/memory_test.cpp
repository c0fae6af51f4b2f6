#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/draw/renderer.h"
#include "engine/text/fonts.h"
#include "platform/heap.h"
#include "tests/engine/bare_app.h"
#include "tests/engine/offscreen_app.h"
#include "tests/support/eventually.h"

namespace mm {
namespace {

#if defined(__has_feature)
constexpr bool kUnderAddressSanitizer = __has_feature(address_sanitizer);
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

// What the C library's heap holds, which the sanitizer's allocator does not report.
class Memory : public BareApp {
 protected:
  void SetUp() override {
    if (kUnderAddressSanitizer) GTEST_SKIP() << "that allocator keeps no count of live bytes";
  }
};

int HeapCount() {
  char* report = nullptr;
  size_t length = 0;
  FILE* stream = open_memstream(&report, &length);
  malloc_info(0, stream);
  std::fclose(stream);
  const std::string text(report, length);
  std::free(report);
  int heaps = 0;
  for (size_t at = text.find("<heap nr="); at != std::string::npos;
       at = text.find("<heap nr=", at + 1))
    ++heaps;
  return heaps;
}

// Threads beyond the most heaps that allocate at once, as the picture workers do, share the heaps
// that there are rather than each taking one more.
TEST_F(Memory, ThreadsBeyondTheMostHeapsShareThem) {
  constexpr int kThreads = kMostHeaps + 8;
  const int heapsBefore = HeapCount();
  std::barrier allAllocated(kThreads);
  std::vector<std::thread> threads;
  for (int i = 0; i < kThreads; ++i) {
    threads.emplace_back([&] {
      void* volatile block = std::malloc(64);
      allAllocated.arrive_and_wait();
      std::free(block);
    });
  }
  for (std::thread& thread : threads)
    thread.join();
  EXPECT_LE(HeapCount(), std::max(heapsBefore, kMostHeaps));
}

// The main thread's heap is the one that grows the program's break; every other heap is mapped
// above it.
bool InMainThreadsHeap(const void* block) { return block < sbrk(0); }

// Workers that allocate at once, as a first launch's picture workers do, each take a heap other
// than the main thread's, whose lock the main thread would otherwise wait on.
TEST_F(Memory, WorkersKeepOffTheMainThreadsHeap) {
  constexpr int kWorkers = 8;
  std::barrier allAllocated(kWorkers);
  std::atomic<int> onMainThreadsHeap = 0;
  std::vector<std::thread> workers;
  for (int i = 0; i < kWorkers; ++i) {
    workers.emplace_back([&] {
      void* volatile block = std::malloc(64);
      if (InMainThreadsHeap(block)) ++onMainThreadsHeap;
      allAllocated.arrive_and_wait();
      std::free(block);
    });
  }
  for (std::thread& worker : workers)
    worker.join();
  EXPECT_EQ(onMainThreadsHeap, 0);
}

// Freeing a block larger than a backdrop would otherwise let every later raster into the shared
// heap, where it leaves a hole once freed. The raster asks for more than the heap holds free, since
// a hole that earlier work left there may serve a block of any size.
TEST_F(Memory, RastersGetPagesOfTheirOwnEvenAfterALargerBlockIsFreed) {
  constexpr size_t kBackdropBytes = 8 << 20, kRasterBytes = 1 << 20;
  const size_t rasterBytes = mallinfo2().fordblks + kRasterBytes;
  void* volatile backdrop = std::malloc(rasterBytes + kBackdropBytes);
  std::free(backdrop);
  const size_t blocksBefore = mallinfo2().hblks;
  void* volatile raster = std::malloc(rasterBytes);
  EXPECT_EQ(mallinfo2().hblks, blocksBefore + 1);
  std::free(raster);
}

// The atlas keeps each emoji that is drawn, so the font must keep no copy of its own.
TEST_F(Memory, RenderingEmojiLeavesNoCopyBehind) {
  constexpr int kEmoji = 40;
  constexpr size_t kBytesEach = Fonts::kEmojiSize.x * Fonts::kEmojiSize.y * 4;
  const auto emoji = [](int i) { return std::string("\xF0\x9F\x98") + char(0x80 + i); };
  app.Typefaces().Emoji(emoji(0));
  const size_t liveBefore = mallinfo2().uordblks;
  for (int i = 1; i <= kEmoji; ++i)
    EXPECT_GT(app.Typefaces().Emoji(emoji(i)).InkBox().second.x, 0);
  EXPECT_LT(mallinfo2().uordblks, liveBefore + kEmoji * kBytesEach / 4);
}

// Blocks freed in the middle of the heap, where freeing alone leaves them: the holes that a closing
// screen leaves.
class HeapHoles {
 public:
  static constexpr int kBlocks = 1024;
  static constexpr size_t kBlockBytes = 16 << 10, kFreedBytes = kBlocks * kBlockBytes;

  HeapHoles() {
    std::vector<char*> blocks;
    for (int i = 0; i < kBlocks; ++i) {
      blocks.push_back(static_cast<char*>(std::malloc(kBlockBytes)));
      std::fill_n(blocks.back(), kBlockBytes, 'x');
    }
    // Keeps the holes off the heap's top, which freeing alone would give back.
    _above = std::malloc(kBlockBytes);
    _residentWithBlocks = ResidentBytes();
    for (char* block : blocks)
      std::free(block);
  }
  ~HeapHoles() { std::free(_above); }
  HeapHoles(const HeapHoles&) = delete;
  HeapHoles& operator=(const HeapHoles&) = delete;

  bool GoneBack() const { return ResidentBytes() <= _residentWithBlocks - kFreedBytes / 2; }
  bool EventuallyGoneBack() const {
    return Eventually([&] { return GoneBack(); },
                      [] { std::this_thread::sleep_for(std::chrono::milliseconds(10)); });
  }

 private:
  void* volatile _above = nullptr;
  size_t _residentWithBlocks = 0;
};

// A closing screen's holes go back to the system with no window too, or a long run without one
// would keep every hole that its levels left.
TEST_F(Memory, ReleasingWhatNoScreenUsesHandsTheHeapsHolesBackWithoutAWindow) {
  ASSERT_FALSE(app.Drawing().IsAttached());
  const HeapHoles holes;
  app.Drawing().ReleaseUnused();
  EXPECT_TRUE(holes.EventuallyGoneBack()) << ResidentBytes() << " resident";
}

class MemoryInAWindow : protected OffscreenWindow, public Memory {
 protected:
  MemoryInAWindow() { app.Drawing().Attach(window); }
};

// Handing the holes back takes milliseconds, which the frame that closes a screen has no room for.
TEST_F(MemoryInAWindow, TheHeapsHolesGoBackOnceTheFrameIsPresented) {
  const HeapHoles holes;
  app.Drawing().ReleaseUnused();
  app.Drawing().DrawFrame();
  EXPECT_FALSE(holes.GoneBack()) << "handed back within the frame";
  app.Drawing().Presented();
  EXPECT_TRUE(holes.EventuallyGoneBack()) << ResidentBytes() << " resident";
}

// What the pictures decoded on a screen leave behind goes back too, however long the player stays
// on it.
TEST_F(MemoryInAWindow, TheHeapsHolesGoBackOnceTheFrameOfASweepIsPresented) {
  const HeapHoles holes;
  for (int frame = 1; frame < Renderer::kFramesBetweenSweeps; ++frame) {
    app.Drawing().DrawFrame();
    app.Drawing().Presented();
  }
  EXPECT_FALSE(holes.GoneBack()) << "handed back before the sweep";
  app.Drawing().DrawFrame();
  EXPECT_FALSE(holes.GoneBack()) << "handed back within the frame";
  app.Drawing().Presented();
  EXPECT_TRUE(holes.EventuallyGoneBack()) << ResidentBytes() << " resident";
}

}  // namespace
}  // namespace mm
