// The launch's timed waits, on the stepped clock: the splash checks whether the start-up has ended
// every tenth of a second of game time, and a screen's new scene settles for ten frames before the
// scene that it replaces goes.

#include <cmath>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/boot/screens_service.h"
#include "core/boot/splash_manager.h"
#include "engine/core/app.h"
#include "engine/scene/scene_manager.h"
#include "tests/core/core_test.h"

namespace mm {
namespace {

// Stated here rather than read from the screens, so that a change there shows.
constexpr double kPollSeconds = 0.1;
constexpr int kSettleFrames = 10;
// A scene's unloading, asked for in one frame, is carried out at the start of the next.
constexpr int kUnloadFrames = 1;
// Game times of the same frame, reached by different sums of steps.
constexpr double kSameTime = 1e-6;

// A first start waits for the list of parties; holding its answer holds the start-up.
constexpr char kPartyList[] = "bundle_list";
// Long enough for the splash to have checked a few times.
constexpr int kHeldFrames = 30;
// The start-up is released three frames later each time, so that its end falls early and late in a
// check's period: a period of another length, or one that does not follow the time scale, then
// shows as ends that are not a whole number of periods apart or as a wait longer than a period.
constexpr int kLaterReleases[] = {0, 3, 6, 9};

// In game seconds.
struct Launch {
  double startUpEnded;
  double splashEnded;
};

class StartUpWaits : public CoreTest {
 protected:
  // Steps until the condition holds, and returns the frame in which it first did.
  std::int64_t FrameWhen(const std::function<bool()>& condition) {
    EXPECT_TRUE(WaitFor(condition));
    return Application().Time().frame;
  }

  bool IsLoaded(const std::string& scene) { return Application().Scenes().IsLoaded(scene); }

  // A first start, in a data folder of its own, whose start-up is held for that many frames.
  Launch LaunchHeldFor(int frames, float timeScale) {
    Quit();
    options.dataDir = folder / ("launch " + std::to_string(++_launches));
    held = kPartyList;
    Prefs();
    harness->Start();
    Application().Time().scale = timeScale;
    Wait(frames * Harness::kFrameSeconds);
    const Ref<SplashManager> splash = harness->Find<SplashManager>();
    if (!splash || splash->IsInitialized()) {
      ADD_FAILURE() << "the start-up was not held";
      return {};
    }
    held.reset();

    FrameWhen([&] { return splash->IsInitialized(); });
    const double startUpEnded = Application().Time().now;
    FrameWhen([&] { return Get<ScreensService>().Current() == ScreensIds::MainScreen; });
    EXPECT_EQ(Application().Time().scale, timeScale);
    return {startUpEnded, Application().Time().now};
  }

 private:
  int _launches = 0;
};

TEST_F(StartUpWaits, TheSplashChecksTheStartUpEveryTenthOfASecondOfGameTime) {
  for (float timeScale : {1.f, 0.5f}) {
    SCOPED_TRACE(timeScale);
    std::vector<Launch> launches;
    for (int later : kLaterReleases) {
      launches.push_back(LaunchHeldFor(kHeldFrames + later, timeScale));
    }
    for (const Launch& launch : launches) {
      SCOPED_TRACE(testing::Message() << "start-up ended at " << launch.startUpEnded << " s");
      // The splash ends at a check, and checks come a whole number of periods apart.
      const double periods = (launch.splashEnded - launches.front().splashEnded) / kPollSeconds;
      EXPECT_NEAR(periods, std::round(periods), kSameTime);
      // It ends at the first check after the start-up. A check in the frame in which the start-up
      // ends may come before it in that frame.
      const double wait = launch.splashEnded - launch.startUpEnded;
      EXPECT_GE(wait, -kSameTime);
      EXPECT_LE(wait, kPollSeconds + kSameTime);
    }
  }
}

class SettleFrames;

struct Settling {
  const char* name;
  // Brings the app to where the next scene is about to load.
  std::function<void(SettleFrames&)> reach;
  std::string next;
  std::string replaced;
};

void PrintTo(const Settling& settling, std::ostream* out) { *out << settling.name; }

class SettleFrames : public StartUpWaits, public testing::WithParamInterface<Settling> {
 public:
  void BootReturning() {
    Prefs().SetInt("onboarding_state", 4);
    harness->Start();
  }
  void BootFirst() {
    Prefs();
    harness->Start();
  }
  void SkipTheChat() {
    ASSERT_TRUE(Boot());
    harness->Tap("SkipButton");
  }
};

TEST_P(SettleFrames, TheReplacedSceneGoesTenFramesAfterTheNextHasLoaded) {
  GetParam().reach(*this);
  const std::int64_t loaded = FrameWhen([&] { return IsLoaded(GetParam().next); });
  const std::int64_t gone = FrameWhen([&] { return !IsLoaded(GetParam().replaced); });
  EXPECT_EQ(gone - loaded, kSettleFrames + kUnloadFrames);
}

INSTANTIATE_TEST_SUITE_P(
    , SettleFrames,
    testing::Values(
        Settling{"AReturningPlayersHome", &SettleFrames::BootReturning, "MainScene", "SplashScene"},
        Settling{"AFirstRunsChat", &SettleFrames::BootFirst, "OnboardingChatScene", "SplashScene"},
        Settling{"TheHomeAfterTheChat", &SettleFrames::SkipTheChat, "MainScene",
                 "OnboardingChatScene"}),
    [](const testing::TestParamInfo<Settling>& info) { return info.param.name; });

}  // namespace
}  // namespace mm
