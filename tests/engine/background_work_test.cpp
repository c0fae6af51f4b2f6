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
                           std::this_thread::sleep_for(std::chrono::milliseconds(1));
                           Run();
                         }));
  EXPECT_EQ(encoder.ranInBackground, true);
  EXPECT_FALSE(IsBackgroundThread());
}

// Says where it was let go of; one moved from says nothing.
class Witness {
 public:
  explicit Witness(std::vector<bool>& wereInBackground) : _wereInBackground(&wereInBackground) {}
  Witness(Witness&& other) noexcept
      : _wereInBackground(std::exchange(other._wereInBackground, nullptr)) {}
  Witness& operator=(Witness&&) = delete;
  ~Witness() {
    if (_wereInBackground) _wereInBackground->push_back(IsBackgroundThread());
  }

 private:
  std::vector<bool>* _wereInBackground;
};

TEST(BlockReleaseTest, EveryBlockIsLetGoOfOnABackgroundThreadByTheEnd) {
  std::vector<bool> wereInBackground;
  {
    BlockRelease release;
    for (int i = 0; i < 3; ++i)
      release.Release(Witness(wereInBackground));
  }
  EXPECT_EQ(wereInBackground, std::vector<bool>(3, true));
}

}  // namespace
}  // namespace mm
