/*
 * Tests the links drawn between chained dots, from the arithmetic on shapes up to what the views
 * show. A shape stands for a set of sides in the order they were added, and SidesOf turns it into
 * a plain set that can be compared. The first tests check adding and removing sides, the table
 * test checks how one dot changes through setConnected, and the last runs a real stroke. A dot
 * links only toward the dot before it in the chain, so two sides on one dot mean that a square was
 * closed there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/input/input_router.h"
#include "games/connect_dots/rules/dot.h"
#include "games/connect_dots/views/dot_view.h"
#include "games/connect_dots/views/link_shape_view.h"
#include "tests/connect_dots/running_level.h"

namespace mm::connect_dots {
namespace {

using enum ConnectedDirectionEnum;
using State = std::optional<std::string_view>;
using Shape = ConnectedDirectionEnum;

std::set<LinkSide> SidesOf(ConnectedDirectionEnum shape) {
  std::set<LinkSide> sides;
  for (const LinkSide side : kLinkSides) {
    if (HasLink(shape, side)) sides.insert(side);
  }
  return sides;
}

Dot DotAt(Cell cell, ConnectedDirectionEnum shape = Empty, bool inChain = false) {
  Dot dot;
  dot.location_on_map = cell;
  dot.Connection = shape;
  dot.currentState = inChain;
  return dot;
}

TEST(LinkShapes, EveryLinkAddedOrTakenOffChangesOneSide) {
  std::set<std::string_view> names;
  // The bound itself is included, so the last shape is tried as well as Empty at 0.
  for (int value = 0; value <= kLinkShapeCount; ++value) {
    const auto shape = static_cast<ConnectedDirectionEnum>(value);
    names.insert(NameOf(shape));
    const std::set<LinkSide> sides = SidesOf(shape);
    EXPECT_EQ(IsSingleLink(shape), sides.size() <= 1) << NameOf(shape);

    for (const LinkSide side : kLinkSides) {
      std::set<LinkSide> more = sides;
      more.insert(side);
      const ConnectedDirectionEnum added = WithLink(shape, side);
      // WithLink may hand back the shape unchanged. If it does change, the side must be new and
      // must be the only difference, with no earlier side lost.
      EXPECT_TRUE(added == shape || (!sides.contains(side) && SidesOf(added) == more))
          << NameOf(shape) << " + " << static_cast<int>(side) << " -> " << NameOf(added);
    }
    const std::set<LinkSide> fewer = SidesOf(WithOneLinkLess(shape));
    // Empty is handled apart because it has no link to lose, and 0 - 1 in an unsigned size would
    // wrap around.
    EXPECT_EQ(fewer.size(), sides.empty() ? 0 : sides.size() - 1) << NameOf(shape);
    // The size alone would let one side be swapped for another; this makes sure that what is left
    // was there before. std::includes needs sorted ranges, which a std::set gives.
    EXPECT_TRUE(std::ranges::includes(sides, fewer)) << NameOf(shape);
  }
  EXPECT_EQ(names.size(), 41u);
  EXPECT_EQ(NameOf(Empty), "Empty");
  EXPECT_EQ(NameOf(Top_Bottom), "Top_Bottom");
}

// The test above accepts a shape that stays unchanged, so it would pass if no second link were
// ever taken. This one requires a second link for the three free sides of each single shape.
TEST(LinkShapes, EachSingleLinkTakesASecondOnAnyOtherSide) {
  for (const ConnectedDirectionEnum single : {Left, Right, Top, Bottom}) {
    for (const LinkSide side : kLinkSides) {
      if (HasLink(single, side)) continue;
      EXPECT_FALSE(IsSingleLink(WithLink(single, side))) << NameOf(single);
    }
  }
}

TEST(LinkShapes, ADotTakesTheSideTowardTheDotBeforeIt) {
  // An empty previous means that no dot is passed. In the names the newest side stands first: Left
  // closed on the right becomes Right_Left, and taking the closing link off gives Left again. An
  // empty state means that there is no animation to play, as when a dot is linked again on a side
  // it already has.
  const struct {
    const char* what;
    Dot dot;
    std::optional<Cell> previous;
    bool setTo, isSquare;
    ConnectedDirectionEnum shape;
    State state;
  } cases[] = {
      {"joins from the left", DotAt({1, 1}), Cell{0, 1}, true, false, Left, "Left"},
      {"closes on the right", DotAt({1, 1}, Left, true), Cell{2, 1}, true, true, Right_Left,
       "Right_Left"},
      {"closes from below", DotAt({1, 1}, Top, true), Cell{1, 0}, true, true, Bottom_Top,
       "Bottom_Top"},
      {"loses the closing link", DotAt({1, 1}, Right_Left, true), {}, true, true, Left, "Left"},
      {"loses its last link", DotAt({1, 1}, Left, true), {}, true, true, Empty, "dot_selected"},
      {"starts the chain", DotAt({1, 1}), {}, true, false, Empty, "dot_selected"},
      {"has no room on top", DotAt({1, 1}, Left_Right), Cell{1, 2}, true, false, Left_Right,
       "Left_Right"},
      {"lies on the same spot", DotAt({1, 1}, Left), Cell{1, 1}, true, false, Left, "dot_selected"},
      {"is linked again", DotAt({1, 1}, Left, true), Cell{0, 1}, true, false, Left, {}},
      {"leaves the chain",
       DotAt({1, 1}, Bottom_Top, true),
       {},
       false,
       false,
       Empty,
       "dot_unselected"},
  };
  // Copied and not referenced, because setConnected changes the dot and the table is const.
  for (auto test : cases) {
    const Dot previous = DotAt(test.previous.value_or(Cell{}));
    // The dot built from Cell{} when there is no previous one is never passed on; the call gets a
    // null pointer then.
    const State state =
        test.dot.setConnected(test.setTo, test.previous ? &previous : nullptr, true, test.isSquare);
    EXPECT_EQ(test.dot.Connection, test.shape) << test.what;
    EXPECT_EQ(state, test.state) << test.what;
    EXPECT_EQ(test.dot.currentState, test.setTo) << test.what;
    EXPECT_EQ(test.dot.isMultiLink, !IsSingleLink(test.shape)) << test.what;
  }

  // With false as the third argument the dot still leaves the chain and loses its links, but no
  // state is returned to play.
  Dot quiet = DotAt({0, 0}, Left, true);
  EXPECT_EQ(quiet.setConnected(false, nullptr, false, false), State());
  EXPECT_FALSE(quiet.isSelected);
  EXPECT_EQ(quiet.PrevConnection, Empty);
}

class DotLinksTest : public RunningLevel {
 protected:
  // Waits until the links have reached their places.
  void Look() { app.Wait(0.3f); }
  // Reads the sides from the view, not from the dot's shape, so the two can be compared. Any
  // length above zero counts as shown, which is why links still shrinking need a Look first.
  std::set<LinkSide> Shown(Cell cell) {
    std::set<LinkSide> sides;
    for (const LinkSide side : kLinkSides) {
      if (ViewOf(At(cell)).Links().Reach(side) > 0) sides.insert(side);
    }
    return sides;
  }
};

TEST_F(DotLinksTest, AChainIsDrawnByTheShapesOfItsDots) {
  Open({.board = {"R B B",  //
                  "R R B",  //
                  "R R B"}});
  // Down the left, then once around the square below the second dot.
  const Cells tail{{0, 2}, {0, 1}};
  // The loop ends on {0, 1}, the second dot of the tail. It was linked at the top to {0, 2} and
  // now gets a second link at the bottom from {0, 0}, which makes it Bottom_Top.
  const Cells loop{{1, 1}, {1, 0}, {0, 0}, {0, 1}};
  Cells path = tail;
  path.insert(path.end(), loop.begin(), loop.end());
  Hold(path);
  // A state that shows no links, played while the closing link grows, leaves it whole.
  ViewOf(At({0, 1})).PlayAnimation("dot_firecracker_line_select_effectsOn");
  // Checked before any waiting, since Look would give a link that had been cut short time to grow
  // again.
  EXPECT_EQ(ViewOf(At({0, 1})).Links().Reach(LinkSide::Bottom), 1);
  Look();

  const struct {
    Cell cell;
    // Each shape points back along the path: {1, 1} was reached from its left, {1, 0} from above
    // and {0, 0} from its right. The first dot, {0, 2}, has nothing before it and stays Empty.
    ConnectedDirectionEnum shape;
  } links[] = {{{0, 2}, Shape::Empty},
               {{0, 1}, Shape::Bottom_Top},
               {{1, 1}, Shape::Left},
               {{1, 0}, Shape::Top},
               {{0, 0}, Shape::Right}};
  for (const auto& link : links) {
    EXPECT_EQ(At(link.cell).Connection, link.shape) << NameOf(link.shape);
    EXPECT_EQ(Shown(link.cell), SidesOf(link.shape)) << NameOf(link.shape);
    EXPECT_EQ(At(link.cell).isMultiLink, link.shape == Shape::Bottom_Top);
  }
  EXPECT_TRUE(Level().chain.is_selected_square());

  // The pointer is still down, so this goes on with the same stroke and moves back to the dot
  // before the closing one. Only the link at the bottom of {0, 1} goes.
  Hold({{0, 0}});
  Look();
  EXPECT_EQ(At({0, 1}).Connection, Shape::Top);
  EXPECT_EQ(Shown({0, 1}), SidesOf(Shape::Top));
  EXPECT_FALSE(Level().chain.is_selected_square());

  app.Application().Input().Cancel();
  Look();
  for (const auto& link : links) {
    EXPECT_EQ(At(link.cell).Connection, Shape::Empty);
    EXPECT_TRUE(Shown(link.cell).empty());
  }
}

}  // namespace
}  // namespace mm::connect_dots
