/*
 * Runs a level from its choice to the report of its end, with _stage deciding which calls take
 * effect. Finish starts the HearEnd task, which waits out the delays and then either has the game
 * play its next board or reports to the host. PlayOn returns the stage to Playing, at once or
 * through ResumeAfterRevive. Booster calls are answered from the list copied when the game was
 * attached.
 */
#include "games/common/level_lifecycle.h"

#include <algorithm>

#include "games/common/game_record.h"
#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/sound/top_bar_sound_manager.h"

namespace mm {

LevelLifecycle::LevelLifecycle(GameRoot& root, const GameRecord& record)
    : _root(root),
      _levels(record.levels),
      _skippedLevels(record.wrap.skipped.begin(), record.wrap.skipped.end()),
      _wrap(record.wrap),
      _delays(record.endDelays) {}

// The goal intro keeps the player off the board until the HUD has hidden its panel, once a scene.
void LevelLifecycle::Build() { _introHold = _root.Holds().Take(InputHolds::Reach::Everything); }

void LevelLifecycle::OnCreate() {
  _root.Hud().OnGoalPanelHidden.Subscribe(*this, [this] { _introHold.Release(); });
}

void LevelLifecycle::Choose(int playerLevel) {
  _playerLevel = playerLevel;
  _levelCount = _levels.Count(_root.Assets());
  // With the default rule, 30 files from 1 and player level 35 give 11 + (35 - 30 - 1) % 20 = 15,
  // or 16 when 15 is skipped.
  _listLevel = PlayedLevelOf(_wrap, _skippedLevels, _levels.first, playerLevel, _levelCount);
}

void LevelLifecycle::Attach(LevelGame& game) {
  _game = &game;
  _boosters = game.Boosters();
}

void LevelLifecycle::Start() {
  // A next board calls this from inside HearEnd, by way of PlayNextBoard, so the task in _ending
  // is still running and is not stopped.
  const bool nextBoard = _stage == Stage::Ending && _toNextBoard;
  // A level built anew drops an end that the host has still to hear.
  if (_stage == Stage::Ending && !_toNextBoard) _ending.Stop();
  StartAs(Reported(nextBoard ? _wrap.nextBoardStart.value_or(_wrap.start) : _wrap.start));
}

void LevelLifecycle::StartAs(int gldLevel) {
  _stage = Stage::Playing;
  _root.StartLevel(gldLevel);
}

bool LevelLifecycle::Finish(const LevelEnd& end) {
  if (_stage != Stage::Playing) return false;
  // Set before HearEnd, which can run through to Ended within this call when nothing is waited
  // for.
  _stage = Stage::Ending;
  if (!end.isSuccess && end.failSound) Get<TopBar_SoundManager>().PlaySound("levelFail");
  // DelayOf and HearEnd read this, so it has to be settled before the task starts.
  _toNextBoard = end.isSuccess && _game && _game->HasNextBoard();
  _ending = HearEnd(end);
  return true;
}

float LevelLifecycle::DelayOf(const LevelEnd& end) const {
  if (_toNextBoard) return _delays.nextBoard;
  return end.isSuccess ? _delays.win : _delays.loss;
}

// Without a delay the host hears of the end before `Finish` returns.
Task<> LevelLifecycle::HearEnd(LevelEnd end) {
  if (const float delay = DelayOf(end); delay > 0) co_await WaitSeconds(delay);
  if (_delays.frames > 0) co_await WaitFrames(_delays.frames);
  if (_game && _game->HoldsEnd()) co_await WaitUntil([this] { return !_game->HoldsEnd(); });
  // No report is made on this path, and the stage stays Ending until the next board calls Start.
  if (_toNextBoard) {
    _game->PlayNextBoard();
    co_return;
  }
  if (_game) _game->BeforeEndHeard();
  // Read after the waits and BeforeEndHeard, so changes made to the count in the meantime are
  // included.
  const int movesLeft = end.movesLeft.value_or(_game ? _game->MovesLeft() : 0);
  if (Report(end.isSuccess, movesLeft, Reported(_wrap.end), end.failMode) && _game) {
    _game->AfterEndHeard(end.isSuccess);
  }
}

bool LevelLifecycle::Report(bool isSuccess, int movesLeft, int gldLevel, FailMode failMode) {
  // The stage changes before the host is called, so a PlayOn made from within EndLevel is not
  // overwritten.
  if (std::exchange(_stage, Stage::Ended) == Stage::Ended) return false;
  _root.Host().EndLevel(isSuccess, movesLeft, gldLevel, failMode);
  return true;
}

void LevelLifecycle::PlayOn(FailMode failMode) {
  if (!_game) return;
  if (_delays.playOn <= 0) {
    _stage = Stage::Playing;
    _game->Revive(failMode);
    return;
  }
  // Until the wait is over Finish refuses an outcome, as the stage is not Playing. Only this path
  // leads to OnPlayResumed.
  _stage = Stage::Reviving;
  _game->Revive(failMode);
  _reviving = ResumeAfterRevive();
}

Task<> LevelLifecycle::ResumeAfterRevive() {
  co_await WaitSeconds(_delays.playOn);
  _stage = Stage::Playing;
  _game->OnPlayResumed();
}

// For player level 35 playing file 15 of 30, Player gives 35, Played 15 and PlayedOrZeroPastList
// 0.
int LevelLifecycle::Reported(ReportedLevel which) const {
  return ReportedNumber(which, _playerLevel, _listLevel, _levelCount);
}

// The pointer leads into _boosters, so it must not be kept across another Attach.
const BoosterAction* LevelLifecycle::FindBooster(int boosterId) const {
  const auto found = std::ranges::find(_boosters, boosterId, &BoosterAction::id);
  return found == _boosters.end() ? nullptr : &*found;
}

std::vector<int> LevelLifecycle::BoosterIds() const {
  std::vector<int> ids;
  for (const BoosterAction& booster : _boosters) {
    ids.push_back(booster.id);
  }
  return ids;
}

// Does not ask canUse; that answer comes from CanUseBooster alone.
bool LevelLifecycle::ApplyBooster(int boosterId) {
  const BoosterAction* booster = FindBooster(boosterId);
  if (!booster) {
    if (_game) _game->OnUnknownBooster(boosterId);
    return false;
  }
  booster->apply();
  return true;
}

bool LevelLifecycle::CanUseBooster(int boosterId) const {
  const BoosterAction* booster = FindBooster(boosterId);
  return booster && (!booster->canUse || booster->canUse());
}

bool LevelLifecycle::CanInteractBooster() const {
  return _game && IsPlaying() && !_root.Holds().AreBoostersHeld() && _game->CanInteractBooster();
}

void LevelLifecycle::OnBoosterOverlay(bool shown, int boosterId) {
  if (_game) _game->OnBoosterOverlay(shown, boosterId);
}

// The HUD keeps the count. HearEnd asks the game's MovesLeft instead of this one.
int LevelLifecycle::MovesLeft() const { return _root.Hud().GetMovesData(); }

void LevelLifecycle::SpendMove() { _root.Hud().UpdateMoves(-1, false, true); }

void LevelLifecycle::AddMoves(int moves) { _root.Hud().UpdateMoves(moves, false, true); }

}  // namespace mm
