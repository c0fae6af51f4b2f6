/*
 * Keeps the goals, moves and locks that the mechanics share, and takes the outcome to the
 * lifecycle. Collected dots lower the goals here, and a separate call decides the win. IsBoardBusy
 * is part of both AcceptsChains and IsSettled, so an effect that moves dots must show up there to
 * hold back the player and the bot.
 */
#include "games/connect_dots/level_master.h"

#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/connect_dots/play/board_boosters.h"
#include "games/connect_dots/play/move_resolution.h"
#include "games/connect_dots/play/shuffler.h"
#include "games/connect_dots/specials/cameras.h"
#include "games/connect_dots/specials/charges.h"
#include "games/connect_dots/specials/combos.h"
#include "games/connect_dots/specials/multicolor_dots.h"
#include "games/connect_dots/specials/pinatas.h"
#include "games/connect_dots/top_bar.h"
#include "games/connect_dots/tutorials/square_coach.h"
#include "games/connect_dots/tutorials/tutorials.h"
#include "games/connect_dots/views/board_view.h"
#include "home/audio/haptics_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/wexa_main.h"
#include "hosting/sound/top_bar_sound_manager.h"

namespace mm::connect_dots {

DuvireDizo_LevelMaster::DuvireDizo_LevelMaster(GameRoot& gameRoot)
    : root(gameRoot), lifecycle(gameRoot.Lifecycle()) {}

void DuvireDizo_LevelMaster::RefreshTopBar() {
  topBar->setGoalData(goalsRemaining, movesRemaining, levelNumber);
}

void DuvireDizo_LevelMaster::set_moves_remaining(int moves) {
  movesRemaining = moves;
  RefreshTopBar();
}

void DuvireDizo_LevelMaster::set_dots_collected_goals(const Goals& changes) {
  // Counted down before the refresh, so that the HUD shows the new numbers.
  CountDown(goalsRemaining, changes);
  RefreshTopBar();
  cameras->ShutWhenDone();
}

bool DuvireDizo_LevelMaster::CheckForWin() {
  // Met goals stay met, so without the stage check a later call would try to finish the level
  // again.
  if (!lifecycle.IsPlaying() || !are_goals_finished(goalsRemaining)) return false;
  return lifecycle.Finish({.isSuccess = true});
}

// The host hears of a loss at once.
void DuvireDizo_LevelMaster::Lose() {
  coach->Hide();
  lifecycle.Finish({.isSuccess = false});
}

bool DuvireDizo_LevelMaster::level_complete() const { return lifecycle.HasEnded(); }

bool DuvireDizo_LevelMaster::levelEnd() const {
  return lifecycle.CurrentStage() == LevelLifecycle::Stage::Ended;
}

// Drops holds whoever took them, so an effect still running no longer keeps input out.
void Locks::ReleaseAll() {
  inputLock.ReleaseAll();
  boosterInputLock.ReleaseAll();
  EverythingLock.ReleaseAll();
  FallingTiles.ReleaseAll();
}

// Whatever the fail mode, the play-on grants the host's moves.
void DuvireDizo_LevelMaster::Revive(FailMode /*failMode*/) {
  locks.ReleaseAll();
  Get<TopBar_SoundManager>().PlayReviveSfx(0);
  // Replaces the count and does not add to it: a grant of 5 leaves 5.
  set_moves_remaining(root.Host().ExtraMoves);
  // A play-on that grants no moves would otherwise leave a level that never ends.
  if (movesRemaining < 1) moves->use_move();
}

DotView& Mechanic::ViewOf(const Dot& dot) const { return _level.view->ViewOf(dot); }

bool DuvireDizo_LevelMaster::isInputLocked() const { return locks.inputLock.IsHeld(); }

bool DuvireDizo_LevelMaster::IsBoardBusy() const {
  // Locks cover some effects, and the mechanics answer for the rest. They last for one level, so
  // this needs a level that is built.
  return locks.EverythingLock.IsHeld() || locks.FallingTiles.IsHeld() || shuffler->IsShuffling() ||
         boosters->AreFirecrackersFlying() || pinatas->isPinataLock() ||
         charges->isChargeInprocess();
}

bool DuvireDizo_LevelMaster::AcceptsChains() const {
  // HasLevel stands first because IsBoardBusy asks mechanics that exist only with a level. At 0
  // moves no chain starts, even before the outcome is decided.
  return HasLevel() && lifecycle.AcceptsInput() && !locks.inputLock.IsHeld() &&
         movesRemaining > 0 && !IsBoardBusy();
}

std::vector<BoosterAction> DuvireDizo_LevelMaster::Boosters() {
  // The actions look up the shuffler and boosters when they run, so a list made earlier also works
  // on the next level.
  return {{.id = PlatformGames::Shuffle, .apply = [this] { shuffler->shuffle_map_tiles(); }},
          {.id = PlatformGames::Remove, .apply = [this] { boosters->LaunchFirecrackers(); }},
          {.id = PlatformGames::Complete, .apply = [this] { boosters->remove_booster(); }}};
}

bool DuvireDizo_LevelMaster::CanInteractBooster() const {
  return HasLevel() && !isInputLocked() && !boosters->isBoosterInputLocked();
}

void DuvireDizo_LevelMaster::OnBoosterOverlay(bool shown, int boosterId) {
  if (shown) {
    boosters->activateBoosterOverlay(boosterId);
  } else {
    boosters->deactivateBoosterOverlay();
  }
}

bool DuvireDizo_LevelMaster::IsSettled() const {
  // Stricter than IsBoardBusy: dots can be at rest while a photo, a combo or a multicolor dot is
  // still to come.
  return !IsBoardBusy() && !cameras->ArePhotosPending() && !combos->IsPending() &&
         !multicolor->IsCreatingMultiColor();
}

void DuvireDizo_LevelMaster::Haptic(HAPTIC_TYPE type) const {
  Get<WexaMain>().HapticsManager().TriggerHapticFeedback(type);
}

}  // namespace mm::connect_dots
