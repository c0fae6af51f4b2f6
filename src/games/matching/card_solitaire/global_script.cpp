/*
 * Loads the level the host names, from the authored list or the pool, and hands it to a level
 * master. The host's booster, overlay and play-on calls are then passed on to that object. A
 * failed load leaves levelMaster empty, so the calls that reach for it check it first.
 */
#include "games/matching/card_solitaire/global_script.h"

#include "games/common/level_lifecycle.h"
#include "games/matching/card_solitaire/game_record.h"
#include "games/matching/card_solitaire/level_master.h"
#include "games/matching/card_solitaire/sound_manager.h"
#include "games/matching/card_solitaire/touch_manager.h"
#include "hosting/flow/platform_games.h"

namespace mm::card_solitaire {

void GlobalScript::BuildGame() {
  Make<CardMatch_SoundManager>();
  _lifecycle = Make<LevelLifecycle>(*this, kRecord.levels);
}

void GlobalScript::OnStart() { PlayLevel(Host().GetCurrentGameLevel()); }

// The authored list does not wrap: past its end a layout of the pool is played.
void GlobalScript::PlayLevel(int level) {
  LevelSource source{.authoredCount = kRecord.levels.Count(Assets())};
  // Levels count from 1: with 40 authored levels, level 40 still reads its own file (39 < 40) and
  // level 41 goes to the pool.
  if (level - 1 < source.authoredCount) {
    source.authored = LoadLevel<SolitaireLevel>(kRecord.levels.PathOf(level));
    if (!source.authored) return;
  } else {
    const int pooled = kBoardPool.Count(Assets());
    std::optional<PoolLayout> layout =
        LoadLevel<PoolLayout>(kBoardPool.PathOf(Rng().Range(1, pooled + 1)));
    if (!layout) return;
    source.pooled = std::move(layout->layout);
  }
  levelMaster = Add<CardMatch_LevelMaster>(*this, *_lifecycle, std::move(source));
}

std::vector<int> GlobalScript::GetBoosters() const {
  return {PlatformGames::Undo, PlatformGames::Shuffle, PlatformGames::Joker};
}

bool GlobalScript::ApplyBooster(int booster_id) {
  // A level that failed to load has no board for a booster to work on.
  if (!levelMaster) return false;
  // True means that the booster was known and passed on; the level master's calls report nothing
  // back.
  switch (booster_id) {
    case PlatformGames::Undo:
      levelMaster->undoLastCard();
      return true;
    case PlatformGames::Joker:
      levelMaster->PrepareJoker();
      return true;
    case PlatformGames::Shuffle:
      levelMaster->shuffleTilesTween();
      return true;
    default:
      return false;
  }
}

bool GlobalScript::CanUseBooster(int booster_id) {
  // Only Undo depends on the state of the board here; other ids pass even before a level is built,
  // and ApplyBooster turns them down then.
  return booster_id != PlatformGames::Undo || (levelMaster && levelMaster->canUseUndo());
}

bool GlobalScript::CanInteractBooster() {
  return levelMaster && levelMaster->touchManager->getInput() && !levelMaster->overlayLock;
}

void GlobalScript::PlayOn(FailMode failMode) {
  if (levelMaster) levelMaster->revivePlayer(failMode);
}

void GlobalScript::OnBoosterOverlayShown(int /*boosterId*/) {
  if (levelMaster) levelMaster->activateBoosterOverlay(true);
}

void GlobalScript::OnBoosterOverlayHidden() {
  if (levelMaster) levelMaster->activateBoosterOverlay(false);
}

}  // namespace mm::card_solitaire
