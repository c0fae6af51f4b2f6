/*
 * Passes the host's requests to the level master and its mechanics. BuildGame adds the master
 * before OnStart sets up a level, and the booster calls need that level, since the shuffler and
 * boosters last only as long as it does.
 */
#include "games/connect_dots/global_script.h"

#include "games/connect_dots/level_master.h"
#include "games/connect_dots/play/board_boosters.h"
#include "games/connect_dots/play/shuffler.h"
#include "hosting/flow/platform_games.h"

namespace mm::connect_dots {

void GlobalScript::BuildGame() { levelMaster = Add<DuvireDizo_LevelMaster>(*this); }

void GlobalScript::OnStart() { PlayLevel(Host().GetCurrentGameLevel()); }

void GlobalScript::PlayLevel(int lvl) { levelMaster->setupLevel(lvl); }

// Each id listed here needs its case in ApplyBooster, which refuses the rest.
std::vector<int> GlobalScript::GetBoosters() const {
  return {PlatformGames::Shuffle, PlatformGames::Remove, PlatformGames::Complete};
}

// True means that the id was known, not that the board has changed.
bool GlobalScript::ApplyBooster(int booster_id) {
  switch (booster_id) {
    case PlatformGames::Shuffle:
      levelMaster->shuffler->shuffle_map_tiles();
      return true;
    case PlatformGames::Remove:
      levelMaster->boosters->LaunchFirecrackers();
      return true;
    case PlatformGames::Complete:
      levelMaster->boosters->remove_booster();
      return true;
    default:
      return false;
  }
}

bool GlobalScript::CanInteractBooster() {
  // The level is checked first, because the boosters belong to it.
  return levelMaster->HasLevel() && !levelMaster->isInputLocked() &&
         !levelMaster->boosters->isBoosterInputLocked();
}

void GlobalScript::PlayOn(FailMode /*failMode*/) { levelMaster->revivePlayer(); }

void GlobalScript::OnBoosterOverlayShown(int boosterId) {
  levelMaster->boosters->activateBoosterOverlay(boosterId);
}

void GlobalScript::OnBoosterOverlayHidden() { levelMaster->boosters->deactivateBoosterOverlay(); }

}  // namespace mm::connect_dots
