#include "platform/heap.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace mm {
namespace {

constexpr std::size_t kBlockBytes = 8 << 20;
constexpr std::size_t kPageBytes = 4096;
constexpr long kBlockPages = kBlockBytes / kPageBytes;
// What the C library asks for beside a block.
constexpr std::size_t kRoomMargin = 64 << 10;

// Keeps the compiler from leaving out a block that is allocated and freed unread.
void* Kept(void* block) {
  asm volatile("" : : "g"(block) : "memory");
  return block;
}

long FaultsOfThisThread() {
  rusage usage{};
  getrusage(RUSAGE_THREAD, &usage);
  return usage.ru_minflt;
}

// The page faults that this thread takes to allocate and clear a block, as a graphics driver
// clears a texture that it makes.
long FaultsClearingABlock() {
  const long before = FaultsOfThisThread();
  void* block = Kept(std::malloc(kBlockBytes));
  std::memset(block, 0, kBlockBytes);
  Kept(block);
  const long faults = FaultsOfThisThread() - before;
  std::free(block);
  return faults;
}

std::size_t BlocksApart() { return mallinfo2().hblks; }

// Where the system backs every fresh block with large pages, a block takes a few faults wherever
// it lies, and there are none for the room to save.
bool FreshBlocksTakeLargePages() {
  std::string setting;
  std::getline(std::ifstream("/sys/kernel/mm/transparent_hugepage/enabled"), setting);
  return setting.find("[always]") != std::string::npos;
}

TEST(HeapRoom, ABlockMadeInTheRoomFindsItsPagesInMemory) {
  if (FreshBlocksTakeLargePages()) GTEST_SKIP() << "fresh blocks take large pages here";
  KeepLargeBlocksApart();
  const long apart = FaultsClearingABlock();
  HeapRoom room(kBlockBytes + kRoomMargin);
  long inRoom = -1;
  room.Use([&] { inRoom = FaultsClearingABlock(); });
  EXPECT_GT(apart, kBlockPages / 2);
  EXPECT_LT(inRoom, kBlockPages / 20);

  // Once the room is used, a large block that the heap has no room for gets pages of its own
  // again.
  const std::size_t before = BlocksApart();
  void* block = Kept(std::malloc(2 * kBlockBytes));
  EXPECT_EQ(BlocksApart(), before + 1);
  std::free(block);
}

}  // namespace
}  // namespace mm
