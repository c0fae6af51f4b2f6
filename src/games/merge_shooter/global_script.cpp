/*
 * Passes the host's calls on to the level being played and starts levels through its own
 * LevelLifecycle. The level can be missing, before the first load or after a failed one, so each
 * call checks for it first. Boosters pass two gates: CanUseBooster() asks whether the board can
 * use one, CanInteractBooster() whether it is at rest.
 */
#include "games/merge_shooter/global_script.h"

#include "games/common/level_lifecycle.h"
#include "games/common/test_keys.h"
#include "games/merge_shooter/game_record.h"
#include "games/merge_shooter/level_manager.h"
#include "games/merge_shooter/sound_manager.h"
#include "games/merge_shooter/touch_manager.h"
#include "hosting/flow/platform_games.h"

namespace mm::merge_shooter {
namespace {

// The wrap past the last level passes over the lessons of glass and cameras.
const std::vector<int> kLessonLevels{15, 34};

}  // namespace

void GlobalScript::BuildGame() {
  Make<VuzizUdezuzo_SoundManager>();
  // Has to exist before OnStart(), as PlayLevel() loads the record through it.
  _lifecycle = Make<LevelLifecycle>(*this, kRecord.levels, kLessonLevels);
  ListenToTestKeys(*this, [this](Key key) { OnTestKey(key); });
}

void GlobalScript::OnStart() { PlayLevel(Host().GetCurrentGameLevel()); }

void GlobalScript::PlayLevel(int level, std::optional<uint64_t> seed) {
  if (levelManager) levelManager->Destroy();
  const std::optional<spawnLevel> record = _lifecycle->Load<spawnLevel>(level);
  if (!record) return;
  // Started after the record has loaded, so a bad file starts nothing, and before the level
  // manager is made, which is handed the lifecycle.
  _lifecycle->Start(_lifecycle->PlayerLevel());
  levelManager =
      Add<VuzizUdezuzo_LevelManager>(*this, *_lifecycle, *record, seed.value_or(Rng().Next()));
}

std::vector<int> GlobalScript::GetBoosters() const {
  return {PlatformGames::Undo, PlatformGames::Shuffle, PlatformGames::Joker};
}

bool GlobalScript::ApplyBooster(int booster_id) {
  // False means that there is no level or that the id is unknown. True means that the booster was
  // handed to the level, not that its effect is over.
  if (!levelManager) return false;
  switch (booster_id) {
    case PlatformGames::Undo:
      levelManager->ApplyUndo();
      return true;
    case PlatformGames::Shuffle:
      levelManager->ApplyShuffle();
      return true;
    case PlatformGames::Joker:
      levelManager->ApplyJoker();
      return true;
    default:
      return false;
  }
}

bool GlobalScript::CanUseBooster(int booster_id) {
  // checkFail() is true while a shot is still possible, so a board with no shot left refuses every
  // booster.
  if (!levelManager || !levelManager->checkFail()) return false;
  // Undo also needs a step to take back; the other boosters pass on the first test alone.
  return booster_id != PlatformGames::Undo || levelManager->canUseUndo();
}

bool GlobalScript::CanInteractBooster() {
  // The level must be settled and its touch input enabled; one without the other isn't enough.
  return levelManager && levelManager->IsSettled() && levelManager->touchManager->isInputEnabled();
}

void GlobalScript::PlayOn(FailMode failMode) {
  if (levelManager) levelManager->RevivePlayer(failMode);
}

void GlobalScript::OnBoosterOverlayShown(int /*boosterId*/) {
  if (levelManager) levelManager->activateBoosterOverlay(true);
}

void GlobalScript::OnBoosterOverlayHidden() {
  if (levelManager) levelManager->activateBoosterOverlay(false);
}

void GlobalScript::OnTestKey(Key key) {
  // A key can arrive while no level is loaded.
  if (!levelManager) return;
  if (key == Key{'a'}) levelManager->ApplyDouble();
  if (key == Key{'s'}) levelManager->changeComboText(3);
  if (key == Key{'d'}) levelManager->changeComboText(4);
}

}  // namespace mm::merge_shooter
