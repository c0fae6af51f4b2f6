#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "games/common/bot.h"

namespace mm::connect_dots {

struct Trial {
  int level = 1;
  // Decides the board and the bot's choices, whatever else the app has drawn by then.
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
  // What all goals added up to at the start.
  int goalSum = 0;
};

// The bot plays one level in an app of its own.
TrialResult PlayTrial(const Trial& trial);

}  // namespace mm::connect_dots
