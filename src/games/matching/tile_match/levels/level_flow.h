#pragma once

#include <string>

#include "games/matching/tile_match/levels/level_choice.h"
#include "hosting/records/fail_mode.h"

namespace mm::tile_match {

// The life of one tile-match level with the host: which layout is played, which level each part
// reports, and what the end of a part leads to. A level of two parts plays its second when the
// first is won, and ends only then or on a loss.
class LevelFlow {
 public:
  // What the end of a part leads to.
  enum class Next { Ignored, EndLevel, NextPart };

  // `playerLevel` counts from 1, as the host gives it.
  LevelFlow(int playerLevel, int levelCount, const TutorialLevels& tutorials);

  // Sets a part up: the first, or the second once the first is won.
  void StartPart(bool hasSecondPart);

  // The index of the played layout in the level list.
  int levelNumber() const { return _levelNumber; }
  // The level that `StartLevel` reports for the current part.
  int ReportedStart() const { return _reportedStart; }
  // The level that `EndLevel` reports: the played layout's, from 1.
  int ReportedEnd() const { return _levelNumber + 1; }
  // The played layout and part, as "4_0", or "0_1" for the second part of the first level.
  const std::string& levelIndex() const { return _levelIndex; }
  bool IsTutorialLevel() const { return _levelNumber == 0; }
  // The first level's second part starts without the intro wait.
  bool WaitsForIntro() const { return _levelIndex != "0_1"; }
  bool Ended() const { return _ended; }

  // The part has been won or lost; later ends are ignored until a revive or the next part.
  Next Finish(bool success);
  // Play goes on after a loss.
  void Revive() { _ended = false; }

 private:
  int _levelCount;
  TutorialLevels _tutorials;
  int _levelNumber = 0;
  int _reportedStart = 0;
  int _partsToCome = 0;
  bool _ended = false;
  std::string _levelIndex;
};

}  // namespace mm::tile_match
