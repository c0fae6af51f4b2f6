/*
 * Passes the host's calls on to the level. BuildGame makes the sounds and the lifecycle, which
 * setupLevel needs to load the data and add the LevelManager. While there is no level, play-on and
 * overlay calls do nothing and most booster questions answer false.
 */
#include "games/column_drop/global_script.h"

#include "games/column_drop/game_record.h"
#include "games/column_drop/level_manager.h"
#include "games/column_drop/sound_manager.h"
#include "games/common/level_lifecycle.h"
#include "hosting/flow/platform_games.h"

namespace mm::column_drop {

void GlobalScript::BuildGame() {
  Make<VozozIdur_SoundManager>();
  _lifecycle = Make<LevelLifecycle>(*this, kRecord.levels);
}

void GlobalScript::setupLevel() {
  const std::optional<LevelData> level = _lifecycle->Load<LevelData>(Host().GetCurrentGameLevel());
  // Without level data no LevelManager is added, which the null checks in the methods below allow
  // for.
  if (!level) return;
  levelManager = Add<LevelManager>(*this, *_lifecycle, *level);
}

std::vector<int> GlobalScript::GetBoosters() const {
  return {PlatformGames::Undo, PlatformGames::Remove, PlatformGames::Joker};
}

bool GlobalScript::ApplyBooster(int booster_id) {
  return levelManager && levelManager->ApplyBooster(booster_id);
}

bool GlobalScript::CanUseBooster(int booster_id) {
  // Undo needs a recorded drop; other ids pass here even without a level.
  if (booster_id == PlatformGames::Undo) return levelManager && levelManager->canUseUndo();
  return true;
}

bool GlobalScript::CanInteractBooster() {
  return levelManager && levelManager->CanInteractBooster();
}

void GlobalScript::PlayOn(FailMode failMode) {
  if (levelManager) levelManager->revivePlayer(failMode);
}

void GlobalScript::OnBoosterOverlayShown(int boosterId) {
  if (levelManager) levelManager->activateBoosterOverlay(true, boosterId);
}

void GlobalScript::OnBoosterOverlayHidden() {
  if (levelManager) levelManager->activateBoosterOverlay(false, 0);
}

}  // namespace mm::column_drop
