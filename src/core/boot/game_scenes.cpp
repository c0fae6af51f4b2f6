/*
 * Picks the games' scenes out of the build list by their folder and turns a game's id, counted
 * from 1, into a build index.
 */
#include "core/boot/game_scenes.h"

#include <algorithm>

#include "engine/scene/scene_manager.h"

namespace mm {
namespace {

constexpr const char* kGamesFolder = "Assets/Games";

bool IsGameScene(const SceneEntry& scene) { return scene.path.starts_with(kGamesFolder); }

}  // namespace

int FirstGameBuildIndex(const Object& context) {
  const std::vector<SceneEntry>& scenes = context.Scenes().BuildList();
  const auto first = std::ranges::find_if(scenes, IsGameScene);
  return first == scenes.end() ? 0 : static_cast<int>(first - scenes.begin());
}

bool CanLoadGame(const Object& context, int gameId) {
  const std::vector<SceneEntry>& scenes = context.Scenes().BuildList();
  if (gameId < 1 || gameId > std::ranges::count_if(scenes, IsGameScene)) return false;
  // With the first game's scene at index 3, id 2 gives 3 + 2 - 1 = 4. The check above also turns
  // away every id when the build has no games, where the first index is a mere 0.
  return context.Scenes().Exists(scenes[FirstGameBuildIndex(context) + gameId - 1].Name());
}

}  // namespace mm
