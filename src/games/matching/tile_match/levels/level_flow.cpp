/*
 * Tracks a level through one or two parts: `StartPart` sets up a part and reopens play, and
 * `Finish` closes it once and tells what follows.
 */
#include "games/matching/tile_match/levels/level_flow.h"

#include <fmt/format.h>

namespace mm::tile_match {

LevelFlow::LevelFlow(int playerLevel, int levelCount, const TutorialLevels& tutorials)
    : _levelCount(levelCount), _tutorials(tutorials) {
  _levelNumber = LevelIndexOf(playerLevel - 1, _levelCount, _tutorials);
  _reportedStart = playerLevel;
}

void LevelFlow::StartPart(bool hasSecondPart) {
  _ended = false;
  // With 60 levels, player level 61 plays index 10: the first part reports 61, the second reports
  // 11 as "10_1".
  if (_partsToCome > 0) {
    // The second part reports the played layout, from 1, and plays that same layout's part.
    _reportedStart = _levelNumber + 1;
    _levelNumber = LevelIndexOf(_reportedStart - 1, _levelCount, _tutorials);
    _levelIndex = fmt::format("{}_{}", _levelNumber, _partsToCome);
    --_partsToCome;
    return;
  }
  _partsToCome = hasSecondPart ? 1 : 0;
  _levelIndex = fmt::format("{}_0", _levelNumber);
}

LevelFlow::Next LevelFlow::Finish(bool success) {
  if (_ended) return Next::Ignored;
  _ended = true;
  return success && _partsToCome > 0 ? Next::NextPart : Next::EndLevel;
}

}  // namespace mm::tile_match
