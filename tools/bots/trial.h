#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "games/common/bot.h"

namespace mm {

// One level that the bot plays in an app of its own, for the games whose tuners set the moves.
struct Trial {
  int level = 1;
  // Decides the board, the game's draws and the bot's choices, whatever else the app has drawn by
  // then.
  uint64_t seed = 1;
  // In place of the level's own.
  std::optional<int> moves{};
  // In place of the built "data" folder.
  std::filesystem::path shippedDir{};
  BotSkill skill = BotSkill::Expert;
};

struct TrialResult {
  bool won = false;
  int movesUsed = 0;
};

}  // namespace mm
