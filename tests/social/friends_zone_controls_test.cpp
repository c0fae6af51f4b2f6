/*
 * Checks two decisions as plain static calls, without building a scene: whether a scroll view
 * passes a drag on to its parent, and which state a friend's challenge button shows.
 */
#include <gtest/gtest.h>

#include "hosting/flow/running_battle.h"
#include "social/battles/controls/friend_challenge_button_manager.h"
#include "social/screen/nested_scroll_view.h"

namespace mm {
namespace {

TEST(NestedScrollViewTest, HandsADragAcrossItsDirectionToItsAncestors) {
  struct Case {
    Vec2 travel;
    bool horizontal, vertical, routes;
  };
  // A drag is passed on when its longer axis is one the view does not scroll, whatever its sign:
  // (-10, 2) leaves a vertical view. The tie (5, 5) stays, and so does any drag here when both
  // axes scroll.
  for (const Case& c : {Case{{10, 2}, false, true, true}, Case{{2, 10}, false, true, false},
                        Case{{5, 5}, false, true, false}, Case{{-10, 2}, false, true, true},
                        Case{{2, 10}, true, false, true}, Case{{10, 2}, true, false, false},
                        Case{{10, 2}, true, true, false}, Case{{2, 10}, true, true, false}}) {
    EXPECT_EQ(NestedScrollView::RoutesToParent(c.travel, c.horizontal, c.vertical), c.routes)
        << c.travel.x << "," << c.travel.y << " h" << c.horizontal << " v" << c.vertical;
  }
}

TEST(FriendChallengeButtonTest, ShowsWhereTheBattleWithTheFriendStands) {
  const RunningBattle battle;
  using enum ChallengeButtonState;
  EXPECT_EQ(FriendChallengeButtonManager::GetChallengeState(0, false, nullptr), FreeChallenge);
  EXPECT_EQ(FriendChallengeButtonManager::GetChallengeState(0, true, nullptr), PaidChallenge);
  EXPECT_EQ(FriendChallengeButtonManager::GetChallengeState(3, false, nullptr), FriendTurn);
  EXPECT_EQ(FriendChallengeButtonManager::GetChallengeState(3, true, &battle), MyTurn);
  // A negative round gives MyTurn even with no battle, whereas round 3 without one gives
  // FriendTurn.
  EXPECT_EQ(FriendChallengeButtonManager::GetChallengeState(-1, false, nullptr), MyTurn);
}

}  // namespace
}  // namespace mm
