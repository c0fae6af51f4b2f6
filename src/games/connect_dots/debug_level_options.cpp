/*
 * Builds the panel's number fields, whose callbacks read and write the running level. Each
 * callback looks the level up when it is called, so the fields follow a change of level. They
 * capture this object, which must therefore outlive them.
 */
#include "games/connect_dots/debug_level_options.h"

#include <fmt/format.h>

#include "games/connect_dots/game_record.h"
#include "games/connect_dots/level_master.h"

namespace mm::connect_dots {
namespace {

constexpr char kCategory[] = "X-Games-ZadiviDa";
constexpr std::pair<float, float> kRange{0, 99};
// Lies outside the range, so it cannot be mistaken for a count of 0.
constexpr float kNoLevel = -1;

// The category is a key; a tester reads the game's own name.
std::string Heading() { return fmt::format("{} level", kRecord.name); }

}  // namespace

std::vector<DebugOption> DebugLevelOptions::Options() {
  // The master can exist without a level, so finding it is not enough.
  const auto running = [this]() -> DuvireDizo_LevelMaster* {
    const auto master = Find<DuvireDizo_LevelMaster>();
    return master && master->HasLevel() ? &*master : nullptr;
  };
  std::vector<DebugOption> options;
  // The number of fields is fixed: a level with two goals leaves the last two reading -1.
  for (int goal = 0; goal < kGoalOptions; ++goal) {
    options.push_back({.category = kCategory,
                       .heading = Heading(),
                       .label = fmt::format("Goal #{}", goal + 1),
                       .kind = OptionKind::Number,
                       .range = kRange,
                       .readNumber =
                           [running, goal] {
                             const auto* master = running();
                             // Checked on every call, because the next level may have fewer goals
                             // than the one before.
                             if (!master || goal >= static_cast<int>(master->goalsRemaining.size()))
                               return kNoLevel;
                             return static_cast<float>(master->goalsRemaining[goal].GoalCount);
                           },
                       .writeNumber =
                           [running, goal](int value) {
                             auto* master = running();
                             if (!master || goal >= static_cast<int>(master->goalsRemaining.size()))
                               return;
                             // Written straight into the list, so the HUD needs the refresh that
                             // follows. No win is decided here, even at 0.
                             master->goalsRemaining[goal].GoalCount = value;
                             master->RefreshTopBar();
                           }});
  }
  options.push_back({.category = kCategory,
                     .heading = Heading(),
                     .label = "Moves",
                     .kind = OptionKind::Number,
                     .range = kRange,
                     .readNumber =
                         [running] {
                           const auto* master = running();
                           return master ? static_cast<float>(master->movesRemaining) : kNoLevel;
                         },
                     .writeNumber =
                         [running](int value) {
                           // The setter refreshes the HUD itself, unlike the write to a goal.
                           if (auto* master = running()) master->set_moves_remaining(value);
                         }});
  return options;
}

}  // namespace mm::connect_dots
