/*
 * Checks how a level's text board becomes cells, and how a faulty one is described. Read puts the
 * members under test beside a fixed tile table, and the tests then ask the parsed layout for its
 * cells, its stacked features or its problem.
 */
#include "games/common/level_layout.h"

#include <gtest/gtest.h>

namespace mm {
namespace {

struct Tile {
  int color = -1;
  bool hasBomb = false;

  void Fields(JsonFields& f) {
    f("color", color);
    f("hasBomb", hasBomb);
  }
};

LevelLayout<Tile> Read(const std::string& members) {
  // The dot is not in the table, since it marks an empty cell. A "!" has a bomb and keeps the
  // colour -1.
  const std::string tiles = R"({"tiles": {"r": {"color": 2}, "!": {"hasBomb": true}}, )";
  return FromJson<LevelLayout<Tile>>(tiles + members + "}").value();
}

TEST(LevelLayout, ReadsCellsFromTheBottomLeftWithTheirFeatures) {
  const auto layout = Read(R"("board": [". r", "r r"],
      "features": [[". !", ". ."], [". r", ". ."]],
      "bombs": [{"x": 1, "y": 1, "amount": 0}, {"x": 1, "y": 1, "amount": 5}])");
  ASSERT_EQ(layout.Problem(), "");
  EXPECT_EQ(layout.Board().size(), 3u);
  // Rows are written from the top down, so the dot of the first row is at y = 1.
  EXPECT_FALSE(layout.Board().contains({0, 1}));
  EXPECT_EQ(layout.Board().at({0, 0}).color, 2);

  const auto features = layout.Features();
  const std::vector<Tile> stacked = features.getDataAtPosition({1, 1});
  // Both feature layers fill this cell, and they stack in the order of the file, the bomb first.
  ASSERT_EQ(stacked.size(), 2u);
  EXPECT_TRUE(stacked[0].hasBomb);
  // The cell is listed with 0 and then with 5, and reads 5.
  EXPECT_EQ(features.getBombAmountFromPosition({1, 1}), 5);
  EXPECT_TRUE(features.getDataAtPosition({0, 0}).empty());
  EXPECT_EQ(features.getBombAmountFromPosition({0, 0}), 0);
}

TEST(LevelLayout, SaysWhatIsWrong) {
  // The first row sets the width, and the feature layers must match the board's height.
  const std::pair<const char*, const char*> cases[] = {
      {R"("board": [". ."])", "the board has no cells"},
      {R"("board": ["r r", "r"])", "the board has a row \"r\" that is not 2 cells wide"},
      {R"("board": ["r q"])", "the board has the unknown tile 'q' at (1, 0)"},
      {R"("board": ["r"], "features": [["!", "!"]])",
       "a feature layer has 2 rows where 1 are expected"},
      {R"("board": ["r"], "bombs": [{"x": 3, "y": 0}])", "the bomb at (3, 0) is off the board"},
  };
  for (const auto& [members, problem] : cases) {
    EXPECT_EQ(Read(members).Problem(), problem);
  }
}

}  // namespace
}  // namespace mm
