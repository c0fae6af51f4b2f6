/*
 * Carries out the steps that the tests share: opening a drawn level, moving the pointer and
 * waiting for the board. Play is Drag followed by Settle, and Drag is Hold followed by Release, so
 * a test can stop at whichever stage it wants to look at. The pointer's state lives in the app's
 * input router and carries over from one call to the next.
 */
#include "tests/connect_dots/running_level.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/data_manager.h"
#include "engine/input/input_router.h"
#include "games/connect_dots/game_record.h"
#include "games/connect_dots/views/board_view.h"
#include "games/connect_dots/views/dot_view.h"
#include "hosting/records/game_id.h"
#include "tools/drive/level_player.h"

namespace mm::connect_dots {

void RunningLevel::Open(const Setup& setup) {
  // Goals and charges are pasted in as they are and must be valid JSON themselves. Doubled braces
  // stand for single ones in the result.
  const std::string json = fmt::format(
      R"({{"colorsToUse": ["Pink", "Green"], "gldTilemap": {{"board": {}}}, "levelGoals": {},
           "levelMoves": {}, "ChargeList": {}}})",
      ToJson(setup.board), setup.goals, setup.moves, setup.charges);
  Open(kRecord.levels, setup.level, json);
}

void RunningLevel::Hold(const Cells& cells) {
  InputRouter& input = app.Application().Input();
  for (const Cell cell : cells) {
    const Vec2 point = Level().view->GlobalPositionOf(cell);
    // A second Hold without a Release continues the stroke instead of starting a new one.
    input.IsPointerDown() ? input.Move(point) : input.Press(point);
    // One frame for each point, so that the game sees them one by one.
    app.Step();
  }
}

void RunningLevel::Release() {
  InputRouter& input = app.Application().Input();
  // Lifts the finger where it already is, so the release adds no movement to the stroke.
  input.Release(input.PointerPosition());
  app.Step();
}

void RunningLevel::Drag(const Cells& cells) {
  Hold(cells);
  Release();
}

void RunningLevel::Play(const Cells& cells) {
  Drag(cells);
  Settle();
}

void RunningLevel::Settle() {
  // A failed ASSERT leaves only this function; the calling test goes on with a failure recorded.
  ASSERT_TRUE(app.WaitFor([this] { return Level().IsSettled(); }));
  app.Wait(0.1f);
}

void RunningLevel::UseBooster(int id) {
  ASSERT_TRUE(app.WaitFor([this] { return Game().CanInteractBooster(); }));
  app.Tap(fmt::format("Booster{}", id));
  app.Wait(0.6f);
  // The button only picks the booster, and this tap on the board confirms it.
  app.Tap(Level().view->GlobalPosition());
  // A booster may finish the level, after which input would not be accepted again, so the end is
  // awaited too.
  ASSERT_TRUE(app.WaitFor([this] { return Game().AcceptsInput() || Level().levelEnd(); }));
  Settle();
}

int RunningLevel::Count(const std::function<bool(const Dot& dot)>& test) const {
  return static_cast<int>(
      std::ranges::count_if(Level().board.AllDots(), [&](const Dot* dot) { return test(*dot); }));
}

testing::AssertionResult RunningLevel::IsWhole() const {
  const Board& board = Level().board;
  for (const Cell cell : board.AllCells()) {
    const Dot* tile = board.TileAt(cell);
    // Holes in the drawing are skipped only while they are empty; a dot that got into one is
    // checked like the rest.
    if (!tile && board.At(cell).excluded) continue;
    // The null test comes first because the other conditions read the tile's view. A dot fails if
    // it is hidden, shrunk below 0.4 or more than one unit away from its cell.
    if (!tile || !ViewOf(*tile).IsActiveSelf() || ViewOf(*tile).Body().Scale().x < 0.4f ||
        glm::distance(ViewOf(*tile).Position(), Level().view->PositionOf(cell)) > 1) {
      return testing::AssertionFailure() << "no dot shows at " << cell.x << ", " << cell.y;
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace mm::connect_dots
