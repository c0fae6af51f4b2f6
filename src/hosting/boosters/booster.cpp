/*
 * Turns a booster's inventory row, the host's flags and the reward timers into one state, which
 * drives both the button's look and its tap. The state is kept from the last UpdateBooster, so
 * that method has to run again after any of these sources change.
 */
#include "hosting/boosters/booster.h"

#include "core/data/data_manager.h"
#include "core/data/reward_timers.h"
#include "hosting/boosters/locked_booster_popup_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/wexa_main.h"
#include "hosting/port/game_interactions_manager.h"
#include "hosting/port/games_port_manager.h"
#include "hosting/scene_names.h"

namespace mm {

void Booster::Build() {
  SetName("Booster" + std::to_string(_id));
  SetSize(Vec2(BoosterFace::kDiameter));
  _look = Face().Add<BoosterFace>();
  OnClick([this] { OnBoosterClicked(); });
  UpdateBooster();
}

void Booster::UpdateBooster() {
  const GameBooster row = _bar.GetGameBoosterById(_id);
  _currentState = StateOf(row);
  _look->Show(_id, _currentState, row.amount);
}

BoosterState Booster::StateOf(const GameBooster& row) const {
  const auto& host = Get<PlatformGames>();
  // The order of the checks sets the priority: the backdoor flag beats a lock, and a lock beats a
  // running timer. An unlocked booster with amount 0 and a running timer is Unlimited, not Empty.
  if (host.IsBackdoor) return BoosterState::Unlimited;
  if (row.status == BOOSTER_STATUS::LOCKED) return BoosterState::Locked;
  if (_id == host.BoosterOnboarding ||
      Get<DataManager>().rewardTimersManager->IsBoosterUnlimited(_id)) {
    return BoosterState::Unlimited;
  }
  return row.amount < 1 ? BoosterState::Empty : BoosterState::Usable;
}

void Booster::OnBoosterClicked() {
  auto& host = Get<PlatformGames>();
  if (host.IsGamePaused() || !host.IsGameRunning) return;
  if (_currentState != BoosterState::Locked) {
    _bar.OnBoosterButtonClicked(*this);
    return;
  }
  // The level is paused before the scene loads, so it does not run on behind the popup; the
  // popup's closing lifts the pause.
  host.gamesPortManager->isGamePaused = true;
  Get<WexaMain>().LoadScene(
      level_scenes::kLockedBooster, true,
      {this, [this] { Find<LockedBoosterPopupManager>()->SetAndDisplayBoosterData(_id); }});
}

}  // namespace mm
