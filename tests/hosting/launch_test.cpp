#include "tests/hosting/hosting_test.h"
#include "tests/support/double_tap.h"

namespace mm {
namespace {

// When the second launch comes: in the frame of the first, or once its level runs.
enum class SecondLaunch { WhileLoading, WhileRunning };

void PrintTo(SecondLaunch when, std::ostream* out) {
  *out << (when == SecondLaunch::WhileLoading ? "WhileLoading" : "WhileRunning");
}

class Launching : public HostingTest, public testing::WithParamInterface<SecondLaunch> {};

// The first level stays the only one, and once it is put away a level starts again.
TEST_P(Launching, ASecondLaunchWhileALevelIsOpenIsRefused) {
  Launch(game_id::kBlockPlacement);
  if (GetParam() == SecondLaunch::WhileRunning) WaitUntilLevelRuns(app);
  Launch(game_id::kPipeConnect);
  WaitUntilLevelRuns(app);
  app.Wait(2);
  EXPECT_EQ(LoadedGameScenes(app), 1);
  EXPECT_EQ(Host().GameId(), game_id::kBlockPlacement);
  EXPECT_TRUE(Logged("Refused to start game 4 while the level of game 3 is open"));

  Win();
  Claim();
  ExpectHome();
  EXPECT_FALSE(Host().IsLevelOpen());
  StartLevel(game_id::kPipeConnect);
  EXPECT_EQ(Host().GameId(), game_id::kPipeConnect);
  EXPECT_EQ(LoadedGameScenes(app), 1);
}

INSTANTIATE_TEST_SUITE_P(Timings, Launching,
                         testing::Values(SecondLaunch::WhileLoading, SecondLaunch::WhileRunning),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mm
