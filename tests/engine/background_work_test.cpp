#include "engine/core/background_thread.h"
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

}  // namespace
}  // namespace mm
