/*
 * Drives the whole app from the home screen into a stubbed level and back, so that a test can
 * speak of launching, winning, losing and leaving. Boot puts the stub in place of the game scenes
 * and waits for the home. Launch then goes through the home's own play path, while Win and Lose
 * hand the host a result directly, without a move being played. Claim and Leave tap their way out
 * of the level, and ExpectHome tells when the next launch can begin.
 */
#include "tests/hosting/hosting_test.h"

#include "engine/draw/image.h"
#include "engine/draw/picture_library.h"
#include "engine/scene/scene_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "kit/sort_orders.h"
#include "platform/strings.h"
#include "tests/support/home_player.h"

namespace mm {
namespace {

constexpr int kOnboardingDone = 9;

}  // namespace

HostingTest::HostingTest(bool offline)
    : app({.platform = {.offline = offline}, .prepare = [this](Platform& platform) {
             // `log` is declared before `app`, so it exists while the app is built and still while
             // it is destroyed.
             platform.log.SetSink([this](LogLevel, std::string_view line) { log += line; });
           }}) {
  app.Prefs().SetInt("onboarding_state", kOnboardingDone);
}

void HostingTest::Boot() {
  app.IsRunning() ? app.Restart() : app.Start();
  // A replacement lasts only until the next boot, so it is made again after each start.
  ReplaceScenes("Assets/Games/", kit::Order::Game,
                [this] { return std::make_unique<StubGame>(script); });
  ExpectHome();
  app.Wait(1);
  CloseGreeting(app);
}

void HostingTest::ReplaceScenes(const std::string& path, int order,
                                const std::function<std::unique_ptr<Scene>()>& make) {
  for (const SceneEntry& scene : app.Application().Scenes().BuildList()) {
    if (!scene.path.starts_with(path)) continue;
    // The app offers no way to swap a scene, since only these tests want one.
    auto& entry = const_cast<SceneEntry&>(scene);
    entry.sortKey.order = order;
    entry.make = make;
  }
}

void HostingTest::Launch(int gameId) {
  Games().OnTournamentIntroClicked({gameId});
  Hub().addCards(1);
  app.Find<MainSceneManager>()->ToggleGameMode(true);
  app.Find<HomeManager>()->OnPlaySession();
  Host().PlayGame(Hub().StartGameCard().value());
}

void HostingTest::StartLevel(int gameId) {
  Launch(gameId);
  WaitUntilLevelRuns(app);
}

void HostingTest::Win() { Host().EndLevel(true, 2, script.gldLevel, FailMode::OutOfMoves); }

void HostingTest::Lose(FailMode failMode) { Host().EndLevel(false, 0, script.gldLevel, failMode); }

void HostingTest::Claim() {
  app.Tap("ClaimRewards");
  // The reward screen has to be gone before a test goes on, or its next tap could still meet it.
  ASSERT_TRUE(app.WaitFor([&] { return !app.Sees("LevelSuccess"); }));
}

void HostingTest::Leave() {
  app.Tap("LevelSettings");
  app.Wait(1);
  app.Tap("LeaveButton");
  app.Tap("QuitLevelButton");
}

void HostingTest::ExpectHome() {
  const auto isUnlocked = [&] {
    // The home can be there while the port or the splash still stands, so all the conditions must
    // hold at once.
    const auto home = app.Find<HomeManager>();
    return home && !Host().gamesPortManager && !app.Sees("SplashScene") &&
           home->IsHomeShownAndInteractable();
  };
  EXPECT_TRUE(app.WaitFor(isUnlocked)) << app.Tree();
}

bool HostingTest::Logged(const std::string& piece) const { return Contains(log, piece); }

void HostingTest::ExpectPicturesMade(Node& root) {
  PictureLibrary& pictures = app.Application().Pictures();
  pictures.WaitForAll();
  const std::vector<Image*> shown = root.FindAll<Image>();
  // Without this a root that holds no image would pass without a single check.
  ASSERT_FALSE(shown.empty());
  for (const Image* image : shown) {
    if (image->IsActiveInHierarchy())
      EXPECT_FALSE(pictures.Require(image->GetSprite())->rasters.empty()) << image->GetSprite();
  }
}

}  // namespace mm
