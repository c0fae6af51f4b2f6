#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/launch_times.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

using namespace std::chrono_literals;
using SystemClock = std::chrono::system_clock;

// One line of the file: when its frame began and was presented, and its marks.
struct FrameLine {
  double began = 0, presented = 0;
  bool home = false, chat = false, play = false;
};

std::vector<FrameLine> ReadLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<FrameLine> lines;
  for (std::string text; std::getline(in, text);) {
    std::istringstream words(text);
    FrameLine& line = lines.emplace_back();
    words >> line.began >> line.presented;
    EXPECT_TRUE(words) << text;
    for (std::string mark; words >> mark;) {
      EXPECT_TRUE(mark == "home" || mark == "chat" || mark == "play") << text;
      (mark == "home" ? line.home : mark == "chat" ? line.chat : line.play) = true;
    }
  }
  return lines;
}

size_t IndexOf(const std::vector<FrameLine>& lines, bool FrameLine::* mark) {
  size_t found = lines.size();
  for (size_t at = lines.size(); at-- > 0;) {
    if (lines[at].*mark) {
      EXPECT_EQ(found, lines.size()) << "marked twice";
      found = at;
    }
  }
  EXPECT_LT(found, lines.size()) << "never marked";
  return found;
}

// Boots the app with the times told of every frame, on a clock of frames of a sixtieth of a
// second that starts on a known moment, until the app quits.
std::vector<FrameLine> LaunchWithTimes(int onboardingState) {
  constexpr auto kFrame = std::chrono::microseconds(16'667);
  const TempFolder folder;
  LaunchTimes times(folder / "times");
  SystemClock::time_point clock = SystemClock::from_time_t(1'800'000'000);
  Harness game;
  game.Prefs().SetInt("onboarding_state", onboardingState);
  game.Start();
  game.WrapFrames([&](const std::function<void()>& frame) {
    const SystemClock::time_point began = clock;
    frame();
    clock += kFrame;
    times.Presented(game.Application(), {.began = began, .presented = clock});
  });
  EXPECT_TRUE(game.WaitFor([&] { return game.Application().IsQuitting(); }));
  game.WrapFrames(nullptr);
  return ReadLines(folder / "times");
}

TEST(LaunchTimes, MarkTheHomeAndPlayThenQuitASecondAfterPlay) {
  struct Case {
    const char* player;
    int onboardingState;
    // The second-play lesson holds PLAY for two seconds after the home shows.
    double leastSecondsFromHomeToPlay;
  };
  for (const Case& player : {Case{"returning", 5, 0}, Case{"in the second-play lesson", 3, 1.5}}) {
    SCOPED_TRACE(player.player);
    const std::vector<FrameLine> lines = LaunchWithTimes(player.onboardingState);
    ASSERT_FALSE(lines.empty());
    EXPECT_DOUBLE_EQ(lines.front().began, 1'800'000'000);
    for (size_t at = 1; at < lines.size(); ++at)
      EXPECT_NEAR(lines[at].began, lines[at - 1].presented, 1e-6);
    const size_t home = IndexOf(lines, &FrameLine::home);
    const size_t play = IndexOf(lines, &FrameLine::play);
    ASSERT_GE(play, home);
    EXPECT_GE(lines[play].presented - lines[home].presented, player.leastSecondsFromHomeToPlay);
    // The last frame is the first to end a second after PLAY's.
    EXPECT_GE(lines.back().presented - lines[play].presented, 1);
    EXPECT_LT(lines[lines.size() - 2].presented - lines[play].presented, 1);
  }
}

// A first launch shows the onboarding chat, which holds no PLAY: the launch ends with its first
// frame.
TEST(LaunchTimes, MarkAFirstLaunchsChatThenQuitASecondAfterIt) {
  const std::vector<FrameLine> lines = LaunchWithTimes(0);
  ASSERT_FALSE(lines.empty());
  const size_t chat = IndexOf(lines, &FrameLine::chat);
  for (const FrameLine& line : lines)
    EXPECT_FALSE(line.home || line.play);
  EXPECT_GE(lines.back().presented - lines[chat].presented, 1);
  EXPECT_LT(lines[lines.size() - 2].presented - lines[chat].presented, 1);
}

TEST(LaunchTimes, AreWrittenOnlyWhenAskedForAndWhereTheyCanBe) {
  const TempFolder folder;
  unsetenv(LaunchTimes::kVariable);
  EXPECT_EQ(LaunchTimes::Requested(), nullptr);
  setenv(LaunchTimes::kVariable, "", 1);
  EXPECT_EQ(LaunchTimes::Requested(), nullptr);
  setenv(LaunchTimes::kVariable, (folder / "times").c_str(), 1);
  EXPECT_NE(LaunchTimes::Requested(), nullptr);
  EXPECT_TRUE(std::filesystem::exists(folder / "times"));
  setenv(LaunchTimes::kVariable, (folder / "no such folder" / "times").c_str(), 1);
  EXPECT_THROW(LaunchTimes::Requested(), std::runtime_error);
  unsetenv(LaunchTimes::kVariable);
}

}  // namespace
}  // namespace mm
