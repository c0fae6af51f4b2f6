/*
 * Builds the debug panel's entries for this game: one number for the moves and one button for each
 * row of `kPainterTurns`. The entries hold lambdas that look the level up when they are used, so a
 * list made before a level starts works on whichever level runs later. They also capture `this`,
 * so the object must outlive them.
 */
#include "games/flood/debug_level_options.h"

#include <fmt/format.h>

#include <array>

#include "games/flood/game_record.h"
#include "games/flood/model/level_player_data.h"
#include "games/flood/scene/dozod_izodar.h"
#include "games/flood/scene/level_view_controller.h"

namespace mm::flood {
namespace {

constexpr char kCategory[] = "X-Games-DozodIzodar";
constexpr std::pair<float, float> kRange{0, 99};
// Lies below `kRange`, so it cannot be mistaken for a level with 0 moves.
constexpr float kNoLevel = -1;

// The category is a key; a tester reads the game's own name.
std::string Heading() { return fmt::format("{} level", kRecord.name); }

// Each button plays a turn that filled that many tiles, which earns the painter of its size.
constexpr std::array<std::pair<int, const char*>, 4> kPainterTurns{{
    {6, "Add booster 6 tiles"},
    {7, "Add booster 7 tiles"},
    {8, "Add booster 8 tiles"},
    {9, "Add booster 9+ tiles"},
}};

}  // namespace

std::vector<DebugOption> DebugLevelOptions::Options() {
  std::vector<DebugOption> options;
  options.push_back({.category = kCategory,
                     .heading = Heading(),
                     .label = "Moves",
                     .kind = OptionKind::Number,
                     .range = kRange,
                     .readNumber =
                         [this] {
                           LevelViewController* level = DozodIzodar::Level(*this);
                           return level ? static_cast<float>(level->PlayerData().MoveCount)
                                        : kNoLevel;
                         },
                     .writeNumber =
                         [this](int value) {
                           if (LevelViewController* level = DozodIzodar::Level(*this)) {
                             // `SetMoveCountdown` is handed the difference, not the number typed:
                             // with `MoveCount` at 10, typing 25 passes 15, and typing 4 passes
                             // -6.
                             level->SetMoveCountdown(value - level->PlayerData().MoveCount);
                           }
                         }});
  for (const auto& [tiles, label] : kPainterTurns) {
    options.push_back({.category = kCategory,
                       .heading = Heading(),
                       .label = label,
                       .kind = OptionKind::Action,
                       .action = [this, count = tiles] {
                         if (LevelViewController* level = DozodIzodar::Level(*this)) {
                           level->BackdoorTryToSpawnPainters(count);
                         }
                       }});
  }
  return options;
}

}  // namespace mm::flood
