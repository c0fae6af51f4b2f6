#include <random>

#include "tests/block_placement/drawn_board.h"

namespace mm::block_placement::Orvane {
namespace {

using CounterBombs = DrawnBoard;

// A counter bomb only goes where a row has two free cells or more, and fills its cell.
TEST_F(CounterBombs, FallOnARowWithRoomAndFillTheCell) {
  std::vector<std::string> rows(9, "#########");
  rows[2] = "####.####";
  rows[6] = "##.###.##";
  for (unsigned seed = 1; seed <= 20; ++seed) {
    GamePlay rules(Draw(rows), {.regular = 10});
    std::mt19937 random(seed);
    const std::optional<Cell> cell = rules.PlaceBombAtRandomPlace(9, random);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->y, 6) << "never the single free cell of row 2";
    EXPECT_TRUE(rules.board().At(*cell).isFilled);
    EXPECT_FALSE(rules.PlaceBombAtRandomPlace(9, random)) << "row 6 has one free cell left";
  }
}

// Every placement counts each counter bomb down, past 0 for nothing; the rescue takes those at 4
// or less and frees their cells.
TEST_F(CounterBombs, CountDownOnEveryPlacementAndCriticalOnesGo) {
  GamePlay rules(Draw({}), {.regular = 500});
  std::mt19937 random(3);
  const Cell first = *rules.PlaceBombAtRandomPlace(5, random);
  const Cell second = *rules.PlaceBombAtRandomPlace(1, random);
  for (int placement = 0; placement < 2; ++placement) {
    std::optional<Cell> free;
    for (int y = 0; y < 9 && !free; ++y) {
      for (int x = 0; x < 9 && !free; ++x) {
        if (rules.board().At({x, y}).isAvailable()) free = Cell{x, y};
      }
    }
    ASSERT_TRUE(rules.TryPlacingShape(Bar(1), *free).placed);
  }
  ASSERT_EQ(rules.GetAllBombInfo().size(), 2u);
  const auto counterAt = [&](Cell cell) {
    for (const BombInfo& bomb : rules.GetAllBombInfo())
      if (bomb.columnId == cell.x && bomb.rowId == cell.y) return bomb.remainCounter;
    return -100;
  };
  EXPECT_EQ(counterAt(first), 3);
  EXPECT_EQ(counterAt(second), -1);
  EXPECT_EQ(rules.RemoveCriticalBombs().size(), 2u);
  EXPECT_TRUE(rules.GetAllBombInfo().empty());
  EXPECT_TRUE(rules.board().At(first).isAvailable());
  EXPECT_FALSE(rules.board().At(first).isBomb);
}

// The rescue's lines are the ones nearest the middle, an odd board centred on its middle line.
TEST(Rescue, LinesAreTheMiddleOnes) {
  const std::vector<std::tuple<int, int, std::vector<int>>> cases{
      {9, 3, {3, 4, 5}}, {9, 2, {3, 4}}, {9, 0, {4}}, {8, 3, {2, 3, 4}},
      {8, 2, {3, 4}},    {8, 0, {}},     {9, 1, {4}}, {8, 1, {3}}};
  for (const auto& [side, lines, expected] : cases) {
    const GamePlay rules(Board(side, side == 8 ? 4 : 3), {.regular = 1});
    EXPECT_EQ(rules.GetMiddleLinesFromGrid(lines), expected) << side << " " << lines;
  }
}

}  // namespace
}  // namespace mm::block_placement::Orvane
