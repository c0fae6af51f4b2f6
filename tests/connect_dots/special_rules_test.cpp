/*
 * Calls the hit rules and the random choices directly on small boards drawn from text. A test
 * draws its board, marks single dots as firecrackers, touches a chain where the rule needs one,
 * and compares the cells that come back. The last string is row y = 0, so {0, 0} is the bottom
 * left cell. Draw has to come before the marks and the touch, since both refer to the board just
 * drawn.
 */
#include <set>
#include <vector>

#include "games/connect_dots/rules/hits/fixture_hits.h"
#include "games/connect_dots/rules/hits/tile_sensor.h"
#include "games/connect_dots/rules/random_cells.h"
#include "platform/lists.h"
#include "tests/connect_dots/drawn_board.h"

namespace mm::connect_dots {
namespace {

using enum RocketDirection;
using SpecialRulesTest = DrawnBoard;

// Only the corners and the end are named; the cells passed on the way belong to the chain too. It
// touches the middle on four sides and stops one cell short of its start, so adding {0, 0} closes
// the square.
const Cells kAroundTheMiddle{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 1}};

TEST_F(SpecialRulesTest, BlastsPassPinatasSetEachOtherOffAndTakeEachDotOnce) {
  Draw({"B Y # B",  //
        "* Y Y $",  //
        "R R B Y"});
  At({0, 0}).rocketDirection = Cross;
  At({1, 0}).rocketDirection = Horizontal;
  At({0, 2}).rocketDirection = Horizontal;
  Touch({{0, 0}, {1, 0}});

  const ChainReaction reaction = SelectChain(board, chain).reaction;
  ASSERT_EQ(reaction.blasts.size(), 3u);
  EXPECT_EQ(CellsOf(reaction.blasts[0].hits), (Cells{{2, 0}, {3, 0}}));
  // Both chained firecrackers cover row 0, and a dot is taken once, so the second finds nothing
  // left. The third, at {0, 2}, is reached through column 0 past the pinata at {0, 1}, and waits
  // because another blast sets it off.
  EXPECT_TRUE(reaction.blasts[1].hits.empty());
  EXPECT_FALSE(reaction.blasts[1].waits);
  EXPECT_TRUE(reaction.blasts[2].waits);
  EXPECT_EQ(CellsOf(reaction.rocketAmount), (Cells{{0, 2}, {2, 0}, {3, 0}, {1, 2}, {3, 2}}));
  EXPECT_EQ(reaction.cameras, board.CameraList);
  EXPECT_TRUE(reaction.giftBoxes.empty());
}

// A camera gives one photo for each side touched, whereas a gift box stands at step 2 after one
// side or two. A firecracker's line through the middle adds one more photo: 4 + 1 = 5.
TEST_F(SpecialRulesTest, CountsPhotosAndGiftSteps) {
  Cells closed = kAroundTheMiddle;
  closed.push_back({0, 0});
  const struct {
    const char* what;
    Cells chain;
    bool firecracker;
    std::vector<int> photos;
    int giftStep;
  } cases[] = {
      {"one side", {{0, 0}, {1, 0}}, false, {1}, 2},
      {"two sides", {{1, 0}, {2, 0}, {2, 1}}, false, {2}, 2},
      {"four sides", kAroundTheMiddle, false, {4}, 5},
      {"four sides and a line", kAroundTheMiddle, true, {5}, 5},
      {"a square", closed, false, {6}, 5},
      {"a square and a line", closed, true, {1, 6}, 5},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    const auto select = [&](const char* middleRow) {
      Draw({"R R R", middleRow, "R R R"});
      if (test.firecracker) At({1, 0}).rocketDirection = Vertical;
      Touch(test.chain);
      return SelectChain(board, chain);
    };
    std::vector<int> photos;
    for (const CameraFlash& flash : FindCameraFlashes(board, select("R # R"))) {
      photos.push_back(flash.photos);
    }
    EXPECT_EQ(photos, test.photos);
    const std::vector<GiftHit> hits = FindGiftHits(board, select("R $ R"));
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].step, test.giftStep);
  }
}

TEST_F(SpecialRulesTest, OnlyGiftBoxesHaveTheRingRule) {
  Draw({"$ $ $", "$ R $", "$ $ $"});
  // The lone dot reaches the eight boxes around it, corners included, but just four of the eight
  // cameras.
  const auto touches = TileSensor::GiftBoxTouchCountList(board, {{1, 1}});
  EXPECT_EQ(touches.size(), 8u);
  EXPECT_TRUE(Has(touches, TileSensor::TouchCount{2, {0, 0}}));
  EXPECT_TRUE(Has(touches, TileSensor::TouchCount{1, {0, 1}}));

  Draw({"# # #", "# R #", "# # #"});
  EXPECT_EQ(TileSensor::CameraTouchCountList(board, {{1, 1}}).size(), 4u);
}

TEST_F(SpecialRulesTest, ANewGiftBoxReplacesOnlyAFreePlainDot) {
  Draw({"R @ * B Y"});
  At({3, 0}).rocketDirection = Cross;
  // The exclusion, the multicolor dot, the pinata and the firecracker rule out cells 0 to 3, so
  // chance has only {4, 0} to pick.
  EXPECT_EQ(PickGiftBoxPlace(board, rng, {{0, 0}}), &At({4, 0}));
  EXPECT_EQ(PickGiftBoxPlace(board, rng, {{0, 0}, {4, 0}}), nullptr);
}

TEST_F(SpecialRulesTest, AChargeKeepsClearOfFixturesAndOtherCharges) {
  Draw({"R R R # R"});
  const Cells row = board.AllCells();
  // A charge at {1, 0} also rules out its neighbours 0 and 2, and 3 holds a camera, which leaves
  // {4, 0}.
  EXPECT_EQ(GetRandomTileForCharge(board, rng, row, {{1, 0}}), (Cell{4, 0}));
  EXPECT_EQ(GetRandomTileForCharge(board, rng, row, {{1, 0}, {4, 0}}), std::nullopt);
}

TEST_F(SpecialRulesTest, BoostersChooseOnlyWhatTheyCanHit) {
  Draw({"R * # $ @ R"});
  EXPECT_EQ(PickFirecrackerTargets(board, rng, true).size(), 5u);
  const Cells targets = PickFirecrackerTargets(board, rng, false);
  // Compared as a set, so the order of the targets does not matter.
  EXPECT_EQ(std::set(targets.begin(), targets.end()),
            (std::set<Cell>{{0, 0}, {3, 0}, {4, 0}, {5, 0}}));
  EXPECT_EQ(PickColorToRemove(board, rng), (Cells{{0, 0}, {5, 0}}));
}

}  // namespace
}  // namespace mm::connect_dots
