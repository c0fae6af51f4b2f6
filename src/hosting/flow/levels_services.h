#pragma once

#include <optional>

#include "engine/core/object.h"
#include "hosting/records/levels_system.h"

namespace mm {

// Fixes each level's difficulty: from the content server's table, or at random for a level
// without a design index. Every question about one play of one game gets the same answer.
class LevelsServices : public Object {
 public:
  LEVEL_DIFFICULTY GetCurrentLevelDifficulty(int gameId, int gldLevel, int playId);
  // The multiplier of the level's rewards.
  int GetLevelDifficultyRewardAmount(int gameId, int gldLevel, int playId);
  // A level is about to start: whatever was asked since the deal was about another one.
  void ForgetCurrentLevel() { _currentLevelSettings.reset(); }

 private:
  struct CurrentLevelSettings {
    int PlayId;
    int GameId;
    LEVEL_DIFFICULTY Difficulty;
  };

  void OnCreate() override;
  Task<> UpdateLevelsSystemData();
  LEVEL_DIFFICULTY GetNewLevelDifficulty(int gameId, int gldLevel, int playId);
  LEVEL_DIFFICULTY GetDifficultyFromGldLevelData(int gameId, int gldLevel) const;
  LEVEL_DIFFICULTY GenerateRandomDifficulty() const;

  LevelsSystem _levelsSystem;
  std::optional<CurrentLevelSettings> _currentLevelSettings;
};

}  // namespace mm
