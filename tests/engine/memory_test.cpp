#include <malloc.h>

#include <cstdlib>

#include "tests/engine/bare_app.h"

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

// Freeing a block larger than a backdrop would otherwise let every later raster into the shared
// heap, where it leaves a hole once freed.
TEST_F(Memory, RastersGetPagesOfTheirOwnEvenAfterALargerBlockIsFreed) {
  constexpr size_t kBackdropBytes = 8 << 20, kRasterBytes = 1 << 20;
  void* volatile backdrop = std::malloc(kBackdropBytes);
  std::free(backdrop);
  const size_t blocksBefore = mallinfo2().hblks;
  void* volatile raster = std::malloc(kRasterBytes);
  EXPECT_EQ(mallinfo2().hblks, blocksBefore + 1);
  std::free(raster);
}

}  // namespace
}  // namespace mm
