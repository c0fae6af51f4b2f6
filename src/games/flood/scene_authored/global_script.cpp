/*
 * Passes the host's booster, play-on and overlay calls on to the level manager, so BuildGame has
 * to run before any of them. The lifecycle is made before the level manager, which is handed a
 * reference to it.
 */
#include "games/flood/scene_authored/global_script.h"

#include "games/common/level_lifecycle.h"
#include "games/flood/scene_authored/game_record.h"
#include "games/flood/scene_authored/level_manager.h"
#include "games/flood/scene_authored/sound_manager.h"
#include "games/flood/scene_authored/touch_manager.h"
#include "hosting/flow/platform_games.h"

namespace mm::flood::scene_authored {

void GlobalScript::BuildGame() {
  Make<DuzuvOzaz_SoundManager>();
  _lifecycle = Make<LevelLifecycle>(*this, kLevels);
  levelManager = Add<DuzuvOzaz_LevelManager>(*this, *_lifecycle);
}

std::vector<int> GlobalScript::GetBoosters() const {
  return {PlatformGames::Undo, PlatformGames::Complete};
}

// True means that the id is known, not that the board changed: undoMove returns without effect
// when there is nothing to undo.
bool GlobalScript::ApplyBooster(int booster_id) {
  if (booster_id == PlatformGames::Complete) {
    levelManager->doubleAdjacentChange();
    return true;
  }
  if (booster_id == PlatformGames::Undo) {
    levelManager->undoMove();
    return true;
  }
  return false;
}

// Undo alone can be refused here; every other id gets true.
bool GlobalScript::CanUseBooster(int booster_id) {
  return booster_id != PlatformGames::Undo || levelManager->canUseUndo();
}

bool GlobalScript::CanInteractBooster() { return levelManager->CanInteractBooster(); }

void GlobalScript::PlayOn(FailMode failmode) { levelManager->revivePlayer(failmode); }

void GlobalScript::OnBoosterOverlayShown(int boosterId) {
  levelManager->activateBoosterOverlay(true, boosterId);
}

void GlobalScript::OnBoosterOverlayHidden() {
  levelManager->touchManager->deactivateBoosterOverlay();
}

}  // namespace mm::flood::scene_authored
