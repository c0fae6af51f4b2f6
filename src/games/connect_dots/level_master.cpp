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
namespace {

constexpr float kWinReportDelay = 0.5f;

}  // namespace

void DuvireDizo_LevelMaster::RefreshTopBar() {
  topBar->setGoalData(goalsRemaining, movesRemaining, levelNumber);
}

void DuvireDizo_LevelMaster::set_moves_remaining(int moves) {
  movesRemaining = moves;
  RefreshTopBar();
}

void DuvireDizo_LevelMaster::set_dots_collected_goals(const Goals& changes) {
  CountDown(goalsRemaining, changes);
  RefreshTopBar();
  cameras->ShutWhenDone();
}

bool DuvireDizo_LevelMaster::CheckForWin() {
  if (level_complete || !are_goals_finished(goalsRemaining)) return false;
  level_complete = true;
  waitFinish();
  return true;
}

void DuvireDizo_LevelMaster::waitFinish() {
  _stage->After(kWinReportDelay, [this] { ReportOutcome(true); });
}

void DuvireDizo_LevelMaster::Lose() {
  level_complete = true;
  Get<TopBar_SoundManager>().PlaySound("levelFail");
  coach->Hide();
  ReportOutcome(false);
}

void DuvireDizo_LevelMaster::ReportOutcome(bool isSuccess) {
  levelEnd = true;
  const int gldLevel = levelNumber > lifecycle->LevelCount() ? 0 : levelNumber + 1;
  lifecycle->Report(isSuccess, movesRemaining, gldLevel, FailMode::OutOfMoves);
}

void Locks::ReleaseAll() {
  inputLock.ReleaseAll();
  boosterInputLock.ReleaseAll();
  EverythingLock.ReleaseAll();
}

void DuvireDizo_LevelMaster::revivePlayer() {
  locks.ReleaseAll();
  level_complete = false;
  levelEnd = false;
  lifecycle->PlayOn();
  Get<TopBar_SoundManager>().PlayReviveSfx(0);
  set_moves_remaining(root.Host().ExtraMoves);
  // A play-on that grants no moves would otherwise leave a level that never ends.
  if (movesRemaining < 1) moves->use_move();
}

DotView& Mechanic::ViewOf(const Dot& dot) const { return _level.view->ViewOf(dot); }

bool DuvireDizo_LevelMaster::isInputLocked() const {
  return locks.inputLock.IsHeld() || tutorials->IsGuiding();
}

bool DuvireDizo_LevelMaster::IsBoardBusy() const {
  return locks.EverythingLock.IsHeld() || locks.FallingTilesProgress || shuffler->IsShuffling() ||
         boosters->AreFirecrackersFlying() || pinatas->isPinataLock() ||
         charges->isChargeInprocess();
}

bool DuvireDizo_LevelMaster::AcceptsChains() const {
  return HasLevel() && root.AcceptsInput() && !topBar->isStripeLocked() &&
         !locks.inputLock.IsHeld() && !level_complete && movesRemaining > 0 && !IsBoardBusy();
}

bool DuvireDizo_LevelMaster::IsSettled() const {
  return !IsBoardBusy() && !cameras->ArePhotosPending() && !combos->IsPending() &&
         !multicolor->IsCreatingMultiColor();
}

void DuvireDizo_LevelMaster::Haptic(HAPTIC_TYPE type) const {
  Get<WexaMain>().HapticsManager().TriggerHapticFeedback(type);
}

}  // namespace mm::connect_dots
