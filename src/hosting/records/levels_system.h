#pragma once

#include <string>
#include <vector>

#include "core/settings/consts.h"
#include "platform/json.h"

namespace mm {

// The difficulties of one game's designed levels. A level that is not listed is REGULAR.
struct GldLevelData {
  struct LevelDifficulty {
    int Level = 0;
    LEVEL_DIFFICULTY difficulty = LEVEL_DIFFICULTY::REGULAR;

    void Fields(JsonFields& f) {
      f("Level", Level);
      f("difficulty", difficulty);
    }
  };

  int GameId = 0;
  std::vector<LevelDifficulty> data;

  void Fields(JsonFields& f) {
    f("game_id", GameId);
    f("data", data);
  }
};

struct DifficultyMultiplier {
  LEVEL_DIFFICULTY LevelDifficulty = LEVEL_DIFFICULTY::REGULAR;
  int LevelValue = 0;

  void Fields(JsonFields& f) {
    f("type", LevelDifficulty);
    f("value", LevelValue);
  }
};

// The content server's table of level difficulties.
struct LevelsSystem {
  std::string version;
  std::vector<GldLevelData> LevelsDifficulties;
  std::vector<DifficultyMultiplier> DifficultyMultipliers;

  void Fields(JsonFields& f) {
    f("version", version);
    f("level_data", LevelsDifficulties);
    f("difficulty_multiplier", DifficultyMultipliers);
  }
};

}  // namespace mm
