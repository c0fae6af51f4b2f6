/*
 * Passes the host's calls for boosters, overlays and reviving on to the level manager. The sounds
 * and the lifecycle are made first, since loading the level goes through the lifecycle. If the
 * settings or the level cannot be read, the manager stays null, which is why each use of it is
 * guarded.
 */
#include "games/block_placement/global_script.h"
#include "games/block_placement/settings_file.h"

#include "core/logging/wexa_logger.h"
#include "games/block_placement/audio_controller.h"
#include "games/block_placement/game_record.h"
#include "games/block_placement/level_manager.h"
#include "games/common/level_lifecycle.h"
#include "hosting/flow/platform_games.h"

namespace mm::block_placement {

void GlobalScript::BuildGame() {
  Make<AudioController>();
  _lifecycle = Make<LevelLifecycle>(*this, kRecord.levels);
}

void GlobalScript::setupLevel() {
  const std::optional<Orvane::GamePlaySettings> settings =
      LoadLevel<Orvane::GamePlaySettings>(Orvane::kSettingsFile);
  if (!settings) return;
  std::optional<Orvane::BlockLevel> level =
      _lifecycle->Load<Orvane::BlockLevel>(Host().GetCurrentGameLevel());
  if (!level) return;
  levelManager = Add<RarizOrud_LevelManager>(*this, *_lifecycle, std::move(*level), *settings);
}

std::vector<int> GlobalScript::GetBoosters() const {
  return {PlatformGames::Undo, PlatformGames::Remove, PlatformGames::Rotate};
}

// True means that the booster was passed on to the level, not that it changed anything: an undo
// with no step to take back still returns true.
bool GlobalScript::ApplyBooster(int booster_id) {
  if (!levelManager) return false;
  switch (booster_id) {
    case PlatformGames::Rotate:
      levelManager->ActivateRotateBooster();
      return true;
    case PlatformGames::Remove:
      levelManager->LaunchFirecrackers();
      return true;
    case PlatformGames::Undo:
      levelManager->undoLastPlacedBlock();
      return true;
    default:
      WexaLogger::Log(*this, "Unknown booster used");
      return false;
  }
}

bool GlobalScript::CanUseBooster(int booster_id) {
  // Undo alone depends on the level's state; for any other id the answer is true without asking
  // the level.
  return booster_id != PlatformGames::Undo || (levelManager && levelManager->canUseUndo());
}

bool GlobalScript::CanInteractBooster() { return levelManager && levelManager->IsInputEnabled(); }

void GlobalScript::PlayOn(FailMode failMode) {
  if (levelManager) levelManager->PlayOn(failMode);
}

void GlobalScript::OnBoosterOverlayShown(int boosterId) {
  previousBoosterIndex = boosterId;
  if (levelManager) levelManager->OpenBoosterOverlay();
}

void GlobalScript::OnBoosterOverlayHidden() {
  if (levelManager) levelManager->CloseBoosterOverlay();
}

}  // namespace mm::block_placement
