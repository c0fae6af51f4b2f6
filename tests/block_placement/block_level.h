#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "games/block_placement/game_record.h"
#include "games/block_placement/level_manager.h"
#include "games/block_placement/views/block_cell.h"
#include "games/block_placement/views/block_shape.h"
#include "games/block_placement/views/board_view.h"
#include "hosting/records/game_id.h"
#include "tests/support/running_level.h"

namespace mm::block_placement {

// A level past the opening ones, so its pieces come at random and nothing coaches.
constexpr int kPlainLevel = 12;
// A refilled slot's piece has slid in by then.
constexpr float kRefillSeconds = 0.5f;

class BlockLevelTest : public mm::RunningLevel {
 protected:
  explicit BlockLevelTest(HarnessOptions options = {})
      : mm::RunningLevel(game_id::kBlockPlacement, std::move(options)) {}

  // Every row but the top one is full but for its last cell; the goal is far off.
  void OpenNearlyFull() {
    std::string rows;
    for (int row = 0; row < 9; ++row) {
      rows += fmt::format("{}\"{}\"", row > 0 ? ", " : "", row == 0 ? "........." : "#.###.##.");
    }
    Open(kRecord.levels, kPlainLevel,
         fmt::format(R"({{"board": [{}], "goldenTileOverride": 400}})", rows));
  }

  // A board with a single block, on which no piece completes a line.
  void OpenEmpty() {
    Open(kRecord.levels, kPlainLevel,
         R"({"board": ["#........", ".........", ".........", ".........", ".........",
                       ".........", ".........", ".........", "........."],
             "goldenTileOverride": 400})");
  }

  RarizOrud_LevelManager& Level() const { return Scene<RarizOrud_LevelManager>(); }
  BlockCell& CellAt(Cell cell) const { return Level().Board().CellAt(cell); }

  // Drags the piece of a slot so that its tiles cover `cells`, as a player would.
  void DragOnto(int slot, const std::vector<Cell>& cells) {
    Rect box = Rect::Around(Level().Board().GlobalCentreOf(cells.front()), Vec2(0));
    for (const Cell cell : cells) {
      const Vec2 centre = Level().Board().GlobalCentreOf(cell);
      box = {glm::min(box.min, centre), glm::max(box.max, centre)};
    }
    const Vec2 target = box.Center();
    const ShapeContainer& container = Level().Slot(slot);
    const Vec2 end = target - Vec2(0, Orvane::kWorldUnit * container.GlobalScale().y);
    app.Drag({container.GlobalPosition(), (container.GlobalPosition() + end) / 2.f, end, end});
  }

  // The first place, row by row, where the slot's piece fits and completes no line.
  std::optional<Cell> QuietPlace(int slot) const {
    const Orvane::Shape& shape = Level().Slot(slot).blockShape->shape;
    const Orvane::Board& board = Level().Rules().board();
    for (int y = 0; y < board.Side(); ++y) {
      for (int x = 0; x < board.Side(); ++x) {
        if (Orvane::FitsAt(board, shape, {x, y}) &&
            !board.LinesCompletedBy(shape.CellsAt({x, y})).Any()) {
          return Cell{x, y};
        }
      }
    }
    return std::nullopt;
  }

  // Drops the slot's piece where it clears nothing, and waits until the board takes input again.
  void PlaceQuietly(int slot) {
    const std::optional<Cell> origin = QuietPlace(slot);
    ASSERT_TRUE(origin) << "no quiet place for slot " << slot;
    DragOnto(slot, Level().Slot(slot).blockShape->shape.CellsAt(*origin));
    ASSERT_TRUE(app.WaitFor([&] { return Level().Slot(slot).blockShape.IsAlive(); }));
    app.Wait(kRefillSeconds);
    UntilInput();
  }

 private:
  bool TakesInput() const override { return Level().AcceptsPieces(); }
};

}  // namespace mm::block_placement
