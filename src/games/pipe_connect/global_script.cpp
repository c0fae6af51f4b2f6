/*
 * Brings up the game and passes the host's requests on to the level. The sounds and the lifecycle
 * are made in BuildGame, and setupLevel needs that lifecycle to load the level file. When loading
 * fails no level manager is added, so the calls that need one test the reference first.
 */
#include "games/pipe_connect/global_script.h"

#include "games/common/level_lifecycle.h"
#include "games/pipe_connect/game_record.h"
#include "games/pipe_connect/level_manager.h"
#include "games/pipe_connect/sound_manager.h"
#include "games/pipe_connect/touch_manager.h"
#include "hosting/flow/platform_games.h"

namespace mm::pipe_connect {

void GlobalScript::BuildGame() {
  Make<PipeConnect_SoundManager>();
  _lifecycle = Make<LevelLifecycle>(*this, kRecord.levels);
}

void GlobalScript::setupLevel() {
  const std::optional<spawnLevel> level =
      _lifecycle->Load<spawnLevel>(Host().GetCurrentGameLevel());
  if (!level) return;

  _lifecycle->Start(_lifecycle->PlayerLevel());
  levelManager = Add<PipeConnect_LevelManager>(*this, *_lifecycle, *level);
}

std::vector<int> GlobalScript::GetBoosters() const { return {PlatformGames::Complete}; }

// False means that nothing was applied: there is no level, or the id is not that of the one
// booster offered here.
bool GlobalScript::ApplyBooster(int booster_id) {
  if (!levelManager || booster_id != PlatformGames::Complete) return false;
  levelManager->touchManager->activateHelp();
  return true;
}

void GlobalScript::PlayOn(FailMode /*failMode*/) {
  if (levelManager) levelManager->revivePlayer();
}

void GlobalScript::OnBoosterOverlayShown(int /*boosterId*/) {
  if (levelManager) levelManager->activateBoosterOverlay(true);
}

void GlobalScript::OnBoosterOverlayHidden() {
  if (levelManager) levelManager->touchManager->deactivateBoosterOverlay();
}

}  // namespace mm::pipe_connect
