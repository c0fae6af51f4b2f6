/*
 * Taps a target twice in quick succession and counts the mini-game scenes that result, so tests
 * can catch a level started twice.
 */
#include "tests/support/double_tap.h"

#include <algorithm>
#include <optional>

#include "engine/input/input_router.h"
#include "engine/scene/scene_manager.h"
#include "tools/drive/targets.h"

namespace mm {
namespace {

constexpr std::string_view kGamesFolder = "Assets/Games/";

bool IsGameScene(const Harness& game, const std::string& name) {
  return std::ranges::any_of(game.Application().Scenes().BuildList(), [&](const auto& scene) {
    return scene.path.starts_with(kGamesFolder) && scene.Name() == name;
  });
}

}  // namespace

void TapTwice(Harness& game, const std::string& target, TapGap gap) {
  std::optional<Vec2> point;
  const bool reachable = game.WaitFor([&] {
    for (Node* node : VisibleTargets(game.Stage(), target)) {
      // The assignment is intended: it keeps the first visible target's tap point and is false
      // when there is none.
      if ((point = kit::TapPointOf(*node))) return true;
    }
    return false;
  });
  if (!reachable) throw DriveError(target + " cannot be tapped");
  InputRouter& input = game.Application().Input();
  for (int tap = 0; tap < 2; ++tap) {
    input.Press(*point);
    input.Release(*point);
    // With TwoFrames a frame runs after each tap; with OneFrame both taps are in before the single
    // step below.
    if (gap == TapGap::TwoFrames) game.Step();
  }
  if (gap == TapGap::OneFrame) game.Step();
}

int LoadedGameScenes(const Harness& game) {
  const std::vector<Node*>& scenes = game.Stage().Children();
  return static_cast<int>(std::ranges::count_if(scenes, [&](const Node* scene) {
    // A scene may still be listed as a child when no longer alive, so it is not counted.
    return scene->IsAlive() && IsGameScene(game, scene->Name());
  }));
}

}  // namespace mm
