/*
 * Checks which layout a game plays once the player is past its list, and which level numbers the
 * host is told. Each case names a game of the registry, whose own wrap rule and level list are
 * used, so a changed record shows up here. The test works out the played level first and then
 * derives from it the numbers for the start, the next board and the end.
 */
#include "games/common/level_wrap.h"

#include <gtest/gtest.h>

#include <string_view>

#include "games/game_registry.h"

namespace mm {
namespace {

// What the host hears of a player's level, by the wrap rule of the game's record.
struct WrapCase {
  int gameId;
  int playerLevel;
  // The length of the list. Flood counts from 0, so with 100 levels its player level 100 is
  // already past the end.
  int shipped;
  // The layout that is really played, which stays within the list.
  int played;
  int start;
  int nextBoardStart;
  int end;
  std::string_view why;
};

class GameWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(GameWrap, TheHostHearsTheNumbersThatTheGamesRuleNames) {
  const WrapCase& c = GetParam();
  const LevelWrap& wrap = FindGame(kGames, c.gameId)->wrap;
  const LevelList& levels = FindGame(kGames, c.gameId)->levels;
  // Pipes with 50 levels play 11 for player level 51 and again for 91, so their cycle is the 40
  // levels from 11 to 50. A skipped lesson is left out of the cycle: connect-the-dots goes from 11
  // at level 81 to 13 at level 82.
  const int played = PlayedLevelOf(wrap, wrap.skipped, levels.first, c.playerLevel, c.shipped);
  const auto heard = [&](ReportedLevel which) {
    return ReportedNumber(which, c.playerLevel, played, c.shipped);
  };
  EXPECT_EQ(played, c.played) << c.why;
  EXPECT_EQ(heard(wrap.start), c.start) << c.why;
  // A rule that says nothing of the next board reports it like the start. Only tile match differs
  // in these cases: at level 53 it starts with 53, but its next board with 13.
  EXPECT_EQ(heard(wrap.nextBoardStart.value_or(wrap.start)), c.nextBoardStart) << c.why;
  // The end can differ from both: a pooled card level starts as 25 and ends as 0.
  EXPECT_EQ(heard(wrap.end), c.end) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameWrap,
    testing::Values(
        WrapCase{1, 1, 60, 1, 1, 1, 1, "tile match's first level plays itself"},
        WrapCase{
            1, 53, 50, 13, 53, 13, 13,
            "past its list tile match starts with the player's level and ends with the layout's"},
        WrapCase{1, 54, 50, 14, 54, 14, 14, "the cycle from ten goes on in order"},
        WrapCase{7, 5, 20, 5, 5, 5, 5, "card solitaire plays its authored level"},
        WrapCase{7, 25, 20, 25, 25, 25, 0, "a pooled card level ends as level 0"},
        WrapCase{8, 81, 80, 11, 11, 11, 11, "connect-the-dots starts with the level it plays"},
        WrapCase{8, 82, 80, 13, 13, 13, 13, "its cycle passes over the camera's lesson"},
        WrapCase{5, 105, 100, 15, 105, 105, 15,
                 "column drop starts with the player's level and ends with the one it plays"},
        WrapCase{4, 51, 50, 11, 51, 51, 11,
                 "pipes start with the player's level and end with the one they play"},
        WrapCase{4, 91, 50, 11, 91, 91, 11, "the pipes' cycle comes round again"},
        WrapCase{2, 51, 50, 11, 51, 51, 11, "the shooter ends with the level it plays"},
        WrapCase{2, 55, 50, 16, 55, 55, 16, "its cycle passes over the glass lesson"},
        WrapCase{3, 55, 54, 11, 11, 11, 11, "block placement starts with the level it plays"},
        WrapCase{3, 98, 54, 54, 54, 54, 54, "its cycle ends on its last layout"},
        WrapCase{6, 100, 100, 10, 10, 10, 10, "flood counts its levels from 0 and cycles from 10"},
        WrapCase{6, 105, 100, 16, 16, 16, 16, "its cycle plays 16 for the keys' lesson at 15"}));

}  // namespace
}  // namespace mm
