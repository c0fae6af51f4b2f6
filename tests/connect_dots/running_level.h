#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "games/common/level_layout.h"
#include "games/connect_dots/game_scene.h"
#include "games/connect_dots/level_master.h"
#include "games/connect_dots/views/board_view.h"
#include "hosting/flow/platform_games.h"
#include "hosting/records/game_id.h"
#include "tests/support/running_level.h"

namespace mm::connect_dots {

// The real app with a level open, played through the pointer.
class RunningLevel : public mm::RunningLevel {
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

  explicit RunningLevel(HarnessOptions options = {})
      : mm::RunningLevel(game_id::kConnectDots, std::move(options)) {}

  // Each returns once the board takes chains.
  using mm::RunningLevel::Open;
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

  DuvireDizo_LevelMaster& Level() const { return Scene<DuvireDizo_LevelMaster>(); }
  GameScene& Game() const { return Scene<GameScene>(); }
  Dot& At(Cell cell) const { return *Level().board.TileAt(cell); }
  int Left(EnumTileType goal) const { return RemainingOf(Level().goalsRemaining, goal); }
  int Count(const std::function<bool(const Dot& dot)>& test) const;
  DotView& ViewOf(const Dot& dot) const { return Level().view->ViewOf(dot); }
  bool HasWon() const { return Level().levelEnd() && are_goals_finished(Level().goalsRemaining); }
  // Every cell that may hold a dot holds one, shown in its place.
  testing::AssertionResult IsWhole() const;

 private:
  bool TakesInput() const override { return Level().AcceptsChains(); }
};

}  // namespace mm::connect_dots
