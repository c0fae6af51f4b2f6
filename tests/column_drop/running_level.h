#pragma once

#include <fmt/format.h>

#include <string>

#include "games/column_drop/game_record.h"
#include "games/column_drop/game_scene.h"
#include "games/column_drop/level_manager.h"
#include "games/column_drop/views/board_view.h"
#include "hosting/records/game_id.h"
#include "tests/support/running_level.h"

namespace mm::column_drop {

// The real app with a column-drop level open, played through the pointer.
class RunningLevel : public mm::RunningLevel {
 protected:
  // Past the lessons of the first levels, before the streak bar.
  static constexpr int kPlainLevel = 5;

  explicit RunningLevel(HarnessOptions options = {})
      : mm::RunningLevel(game_id::kColumnDrop, std::move(options)) {}

  using mm::RunningLevel::Open;
  // Ships a level of that board and queue as `kPlainLevel`, and opens it.
  void OpenBoard(const std::string& fields) {
    Open(kRecord.levels, kPlainLevel, "{" + fields + "}");
  }
  // Taps the column and waits until the board takes taps again, or the level has ended.
  void Drop(int column) {
    app.Tap(Level().View().GlobalPositionOf(Level().Board().getTopBlockOnColum(column)));
    app.WaitFor([this] { return !Level().TakesTaps(); }, 1);
    app.WaitFor([this] { return Level().TakesTaps() || !Host().IsGameRunning; });
  }

  // Through the booster bar and its overlay, as a player does.
  void UseBooster(int id) {
    ASSERT_TRUE(app.WaitFor([this] { return Game().CanInteractBooster(); }));
    app.Tap(fmt::format("Booster{}", id));
    app.Wait(0.6f);
    app.Tap(Level().View().Window().Center());
    app.WaitFor([this] { return Level().TakesTaps() || !Host().IsGameRunning; });
  }

  LevelManager& Level() const { return Scene<LevelManager>(); }
  GameScene& Game() const { return Scene<GameScene>(); }

 private:
  bool TakesInput() const override { return Level().TakesTaps(); }
};

}  // namespace mm::column_drop
