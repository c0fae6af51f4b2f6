#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/boot/splash_manager.h"
#include "engine/core/app.h"
#include "engine/draw/picture_library.h"
#include "meta/parties/chat/onboarding_chat_scene_manager.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

// Longer than a worker takes to find the chat's folders, on a busy machine too.
constexpr auto kFindingTime = std::chrono::milliseconds(500);
// The chat's build, its settling under the splash and its first lines.
constexpr float kChatSeconds = 2;

// Starts a launch of a player at `onboardingState` and steps it until the data's start-up is done
// and a worker has had the time to find what it was given.
void StartUntilTheDataIsReady(Harness& game, int onboardingState) {
  game.Prefs().SetInt("onboarding_state", onboardingState);
  game.Start();
  ASSERT_TRUE(game.WaitFor([&] {
    const Ref<SplashManager> splash = game.Find<SplashManager>();
    return splash && splash->IsInitialized();
  }));
  ASSERT_FALSE(game.Find<OnboardingChatSceneManager>()) << "the chat came with the data";
  std::this_thread::sleep_for(kFindingTime);
  game.Application().Pictures().ResetTally();
}

// Between the data's start-up and the splash's next poll a worker finds the chat's pictures, so
// that the chat reads none of them on the main thread: a picture that it draws from a folder not
// in its list fails here.
TEST(ChatPicturesAhead, AFirstLaunchsChatReadsNoPictureOnTheMainThread) {
  const TempFolder folder;
  Harness game({.platform = {.dataDir = folder.Path()}});
  StartUntilTheDataIsReady(game, 0);
  ASSERT_TRUE(
      game.WaitFor([&] { return static_cast<bool>(game.Find<OnboardingChatSceneManager>()); }));
  game.Wait(kChatSeconds);
  EXPECT_EQ(game.Application().Pictures().Tally().readOnMainThread, 0);
}

// A returning player never sees the chat, and no worker finds its pictures.
TEST(ChatPicturesAhead, AReturningPlayersLaunchFindsNothingForTheChat) {
  constexpr int kReturningPlayer = 5;
  const TempFolder folder;
  Harness game({.platform = {.dataDir = folder.Path()}});
  StartUntilTheDataIsReady(game, kReturningPlayer);
  PictureLibrary& pictures = game.Application().Pictures();
  ASSERT_TRUE(pictures.Require("chat/bubble_left"));
  EXPECT_EQ(pictures.Tally().readOnMainThread, 1);
}

}  // namespace
}  // namespace mm
