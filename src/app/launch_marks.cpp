#include "app/launch_marks.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "kit/tap_point.h"

namespace mm {
namespace {

// The home stands alone once the splash has gone from over it.
constexpr std::string_view kSplashScene = "SplashScene";
constexpr std::string_view kHomeScene = "MainScene";
// What a player's first launch shows after the splash, in place of the home.
constexpr std::string_view kChatScene = "OnboardingChatScene";

bool IsVisibleAndNamed(const Node& node, std::string_view name) {
  return node.IsNamed(name) && node.IsVisible();
}

bool Shows(Node& stage, std::string_view name) {
  return !stage.Collect([&](Node& node) { return IsVisibleAndNamed(node, name); }).empty();
}

bool IsPlayReachable(Node& stage) {
  const std::vector<Node*> plays =
      stage.Collect([](Node& node) { return IsVisibleAndNamed(node, LaunchMarks::kPlayTarget); });
  return std::ranges::any_of(plays, [](Node* play) { return kit::TapPointOf(*play).has_value(); });
}

}  // namespace

LaunchMarks::Firsts LaunchMarks::Look(Node& stage) {
  Firsts firsts;
  const bool isSplashGone = !Shows(stage, kSplashScene);
  if (!_homeShown) _homeShown = firsts.homeShown = isSplashGone && Shows(stage, kHomeScene);
  if (!_chatShown) _chatShown = firsts.chatShown = isSplashGone && Shows(stage, kChatScene);
  if (!_playable) _playable = firsts.playable = IsPlayReachable(stage);
  return firsts;
}

}  // namespace mm
