#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "games/common/bot.h"

namespace mm::merge_shooter {

struct Trial {
  int level = 1;
  // Decides the board, the shooter's numbers and the bot's choices.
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

// The bot plays one level in an app of its own.
TrialResult PlayTrial(const Trial& trial);

}  // namespace mm::merge_shooter
