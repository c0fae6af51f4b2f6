#pragma once

#include <gtest/gtest.h>

#include <string>

#include "games/common/level_layout.h"
#include "games/connect_dots/global_script.h"
#include "games/connect_dots/level_master.h"
#include "hosting/flow/platform_games.h"
#include "tools/drive/harness.h"

namespace mm::connect_dots {

// The real app with a level open, played through the pointer.
class RunningLevel : public testing::Test {
 protected:
  // Has combos and square firecrackers, and no lesson.
  static constexpr int kPlainLevel = 8;

  struct Setup {
    GridDrawing board;
    std::string goals = R"([{"tile": "Red", "count": 99}])";
    int moves = 20;
    std::string charges = "[]";
    int level = kPlainLevel;
  };

  explicit RunningLevel(HarnessOptions options = {}) : app(std::move(options)) {}

  // Each returns once the board takes chains.
  void Open(int level);
  // The refill has only Pink and Green, so that it never adds to a drawn colour.
  void Open(const Setup& setup);

  void Drag(const Cells& cells);
  // Drags, and waits until nothing moves any more.
  void Play(const Cells& cells);
  void Settle();
  // Leaves the finger on the last cell.
  void Hold(const Cells& cells);
  void Release();
  void UseBooster(int id);
  // Pays for more moves on the screen that follows a loss.
  void PlayOn();

  DuvireDizo_LevelMaster& Level() const { return *app.Find<DuvireDizo_LevelMaster>(); }
  GlobalScript& Game() const { return *app.Find<GlobalScript>(); }
  PlatformGames& Host() const { return app.Get<PlatformGames>(); }
  Dot& At(Cell cell) const { return *Level().board.TileAt(cell); }
  int Left(EnumTileType goal) const { return RemainingOf(Level().goalsRemaining, goal); }
  int Count(bool (*test)(const Dot& dot)) const;
  bool HasWon() const { return Level().levelEnd && are_goals_finished(Level().goalsRemaining); }
  // Every cell that may hold a dot holds one, shown in its place.
  testing::AssertionResult IsWhole() const;

  Harness app;
};

}  // namespace mm::connect_dots
