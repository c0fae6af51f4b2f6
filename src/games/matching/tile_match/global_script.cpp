/*
 * Starts the player's level and passes the host's calls about boosters, revives and overlays on to
 * the level master. The master exists only once a level has loaded, so these calls test for it
 * before they reach it.
 */
#include "games/matching/tile_match/global_script.h"

#include <fmt/format.h>

#include "core/logging/wexa_logger.h"
#include "games/common/level_lifecycle.h"
#include "games/matching/tile_match/game_record.h"
#include "games/matching/tile_match/level_master.h"
#include "games/matching/tile_match/sound_manager.h"
#include "games/matching/tile_match/touch_manager.h"
#include "hosting/flow/platform_games.h"

namespace mm::tile_match {

void GlobalScript::BuildGame() {
  Make<ZedorOraru_SoundManager>();
  // PlayLevel dereferences the lifecycle, so it has to exist before OnStart runs.
  _lifecycle = Make<LevelLifecycle>(*this, kRecord.levels);
}

void GlobalScript::OnStart() { PlayLevel(Host().GetCurrentGameLevel()); }

void GlobalScript::PlayLevel(int playerLevel) {
  const int count = kRecord.levels.Count(Assets());
  if (const std::string problem = LevelChoiceProblem(count, kTutorialLevels); !problem.empty()) {
    WexaLogger::LogError(*this, fmt::format("The tile-match levels cannot be played: {}", problem));
    Host().AbandonLevel();
    return;
  }
  LevelFlow flow(playerLevel, count, kTutorialLevels);
  // Paths are asked for by a number one above the flow's: layout 0 loads as level 1.
  std::optional<TileLevel> level =
      LoadLevel<TileLevel>(kRecord.levels.PathOf(flow.levelNumber() + 1));
  if (!level) return;
  levelMaster = Add<ZedorOraru_LevelMaster>(*this, *_lifecycle, std::move(*level), flow);
  levelMaster->setupLevel();
}

// Keep this list in step with the cases in ApplyBooster, which refuses an id it does not know.
std::vector<int> GlobalScript::GetBoosters() const {
  return {PlatformGames::Undo, PlatformGames::Shuffle, PlatformGames::Complete};
}

// True means that the master was handed the booster; false, that there is no level or the id is
// none of the three.
bool GlobalScript::ApplyBooster(int booster_id) {
  if (!levelMaster) return false;
  switch (booster_id) {
    case PlatformGames::Undo:
      levelMaster->undoLastAction();
      return true;
    case PlatformGames::Shuffle:
      levelMaster->shuffleRemainingTiles();
      return true;
    case PlatformGames::Complete:
      levelMaster->matchMissingTiles();
      return true;
    default:
      return false;
  }
}

// Only undo has a condition, a tile in the bar. The others get true even before a level is built,
// when ApplyBooster would still return false.
bool GlobalScript::CanUseBooster(int booster_id) {
  return booster_id != PlatformGames::Undo || (levelMaster && levelMaster->canUseUndo());
}

bool GlobalScript::CanInteractBooster() {
  return levelMaster && levelMaster->touchManager->getInput();
}

void GlobalScript::PlayOn(FailMode failMode) {
  if (levelMaster) levelMaster->revivePlayer(failMode);
}

void GlobalScript::OnBoosterOverlayShown(int /*boosterId*/) {
  if (levelMaster) levelMaster->activateBoosterOverlay(true);
}

void GlobalScript::CloseUseBoosterPopup() {
  if (levelMaster) levelMaster->touchManager->deactivateBoosterOverlay();
  GameRoot::CloseUseBoosterPopup();
}

}  // namespace mm::tile_match
