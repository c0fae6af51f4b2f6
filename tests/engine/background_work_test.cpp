/*
 * Checks which thread work runs on and where memory is let go. Jobs given to a WorkerPool or
 * awaited through OffMainThread report whether they ran in the background, and Witness objects
 * handed to BlockRelease record the same as they are destroyed.
 */
#include "engine/core/background_thread.h"
#include "engine/core/block_release.h"
#include "engine/core/off_main_thread.h"
#include "engine/core/worker_pool.h"
#include "tests/engine/bare_app.h"
#include "tests/support/eventually.h"

namespace mm {
namespace {

struct Encoder : Node {
  Task<> AskWhereItRan() { ranInBackground = co_await OffMainThread(IsBackgroundThread); }

  std::optional<bool> ranInBackground;
};

using BackgroundWork = BareApp;

TEST_F(BackgroundWork, WorkersAndJobsOffTheMainThreadYieldToItWhileItKeepsItsPlace) {
  WorkerPool workers(2);
  EXPECT_TRUE(workers.Run(IsBackgroundThread).get());

  Encoder& encoder = stage.Add<Encoder>();
  encoder.AskWhereItRan();
  EXPECT_TRUE(Eventually([&] { return encoder.ranInBackground.has_value(); },
                         [&] {
                           // The pause leaves the worker time, and the frames keep the app going
                           // while the answer is awaited.
                           std::this_thread::sleep_for(std::chrono::milliseconds(1));
                           Run();
                         }));
  EXPECT_EQ(encoder.ranInBackground, true);
  EXPECT_FALSE(IsBackgroundThread());
}

// Says where it was let go of; one moved from says nothing.
class Witness {
 public:
  Witness(std::size_t bytes, std::optional<bool>& wasInBackground)
      : _bytes(bytes), _wasInBackground(&wasInBackground) {}
  // Takes the pointer away from the source, so that a temporary destroyed on the main thread does
  // not write its own answer over the real one.
  Witness(Witness&& other) noexcept
      : _bytes(other._bytes), _wasInBackground(std::exchange(other._wasInBackground, nullptr)) {}
  Witness& operator=(Witness&&) = delete;
  ~Witness() {
    if (_wasInBackground) *_wasInBackground = IsBackgroundThread();
  }

  std::size_t capacity() const { return _bytes; }

 private:
  std::size_t _bytes;
  std::optional<bool>* _wasInBackground;
};

TEST(BlockReleaseTest, ALargeBlockIsLetGoOfOnABackgroundThreadAndASmallOneAtOnce) {
  std::optional<bool> small;
  std::optional<bool> large[2];
  {
    // The scope ends the release before the large blocks' answers are read; the small one's is
    // read at once, inside it.
    BlockRelease release;
    release.Release(Witness(BlockRelease::kCostlyBytes - 1, small));
    EXPECT_EQ(small, false);
    for (std::optional<bool>& one : large)
      release.Release(Witness(BlockRelease::kCostlyBytes, one));
  }
  EXPECT_EQ(large[0], true);
  EXPECT_EQ(large[1], true);
}

}  // namespace
}  // namespace mm
