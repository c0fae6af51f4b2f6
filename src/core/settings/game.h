#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"

namespace mm {

// One mini-game's row in the settings, and the player's own copy of it.
struct Game {
  int game_id = 0;
  std::string game_name;
  int level = 0;  // The player's next level.
  std::string description;
  std::vector<std::string> fail_messages;  // One for all, or one per FailMode.
  std::optional<int> fail_counter;         // Deals of this level without a win.
  int averageLevelTime = 0;
  std::vector<int> tutorialLevels;
  std::optional<std::string> gameIcon;
  std::optional<std::string> gameInfo;
  int extraMoves = 0;  // What a play-on grants.
  int extraSpace = 0;

  void Fields(JsonFields& f) {
    f("game_id", game_id);
    f("game_name", game_name);
    f("level", level);
    f("description", description);
    f("fail_messages", fail_messages);
    f("fail_counter", fail_counter);
    f("average_level_time", averageLevelTime);
    f("tutorial_levels", tutorialLevels);
    f("game_icon", gameIcon);
    f("game_info", gameInfo);
    f("extra_moves", extraMoves);
    f("extra_space", extraSpace);
  }
};

// Disco balls collected toward the next game unlock.
struct GameProgression {
  int previous = 0;
  int current = 0;
  int max = 0;
};

}  // namespace mm
