#include "games/common/level_lifecycle.h"

#include <algorithm>

#include "hosting/flow/platform_games.h"
#include "hosting/hud/games_hud_manager.h"

namespace mm {

void LevelLifecycle::Choose(int playerLevel) {
  _playerLevel = playerLevel;
  _levelCount = _levels.Count(_root.Assets());
  // The cycle counts from 1; a list that begins elsewhere is shifted onto it and back.
  const int shift = 1 - _levels.first;
  std::vector<int> skipped;
  for (const int level : _skippedLevels) {
    skipped.push_back(level + shift);
  }
  _listLevel = std::max(1, CycledLevel(playerLevel + shift, _levelCount, skipped)) - shift;
}

void LevelLifecycle::Start(int gldLevel) {
  _reported = false;
  _root.StartLevel(gldLevel);
}

bool LevelLifecycle::Report(bool isSuccess, int movesLeft, int gldLevel, FailMode failMode) {
  if (std::exchange(_reported, true)) return false;
  _root.Host().EndLevel(isSuccess, movesLeft, gldLevel, failMode);
  return true;
}

int LevelLifecycle::MovesLeft() const { return _root.Hud().GetMovesData(); }

void LevelLifecycle::SpendMove() { _root.Hud().UpdateMoves(-1, false, true); }

void LevelLifecycle::AddMoves(int moves) { _root.Hud().UpdateMoves(moves, false, true); }

}  // namespace mm
