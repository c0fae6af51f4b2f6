/*
 * Opens a level in the real app, optionally from level text mounted first, and pays to continue
 * after a loss, each time stepping until the board takes input.
 */
#include "tests/support/running_level.h"

#include "core/data/data_manager.h"
#include "tools/drive/level_player.h"

namespace mm {
namespace {

constexpr int kPocketMoney = 10000;

}  // namespace

void RunningLevel::Open(int level) {
  StartAtLevel(app, _gameId, level);
  UntilInput();
}

void RunningLevel::Open(const LevelList& levels, int level, const std::string& json) {
  app.System().assets.Mount("level", {{levels.PathOf(level), json}});
  Open(level);
}

void RunningLevel::PlayOn() {
  // The cash comes first, so that the tap can pay.
  app.Get<DataManager>().addCash(kPocketMoney);
  app.Tap("PlayOn");
  UntilInput();
}

void RunningLevel::UntilInput() {
  ASSERT_TRUE(app.WaitFor([this] { return TakesInput(); }));
}

}  // namespace mm
