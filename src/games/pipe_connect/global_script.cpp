#include "games/pipe_connect/global_script.h"

#include <algorithm>

#include "games/pipe_connect/level_manager.h"
#include "games/pipe_connect/sound_manager.h"
#include "games/pipe_connect/touch_manager.h"
#include "hosting/flow/platform_games.h"

namespace mm::pipe_connect {

void GlobalScript::BuildGame() { Make<PipeConnect_SoundManager>(); }

void GlobalScript::setupLevel() {
  const int playerLevel = Host().GetCurrentGameLevel();
  const int listLevel = std::max(1, CycledLevel(playerLevel, kLevels.Count(Assets())));
  const std::optional<spawnLevel> level = LoadLevel<spawnLevel>(kLevels.PathOf(listLevel));
  if (!level) return;

  StartLevel(playerLevel);
  levelManager = Add<PipeConnect_LevelManager>(*this, listLevel - 1, *level);
}

std::vector<int> GlobalScript::GetBoosters() const { return {PlatformGames::Complete}; }

bool GlobalScript::ApplyBooster(int booster_id) {
  if (booster_id != PlatformGames::Complete) return false;
  levelManager->touchManager->activateHelp();
  return true;
}

void GlobalScript::PlayOn(FailMode /*failMode*/) { levelManager->revivePlayer(); }

void GlobalScript::OnBoosterOverlayShown(int /*boosterId*/) {
  levelManager->activateBoosterOverlay(true);
}

void GlobalScript::OnBoosterOverlayHidden() { levelManager->activateBoosterOverlay(false); }

}  // namespace mm::pipe_connect
