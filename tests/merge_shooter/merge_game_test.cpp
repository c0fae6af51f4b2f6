/*
 * Plays single shots on small boards drawn as text and compares the result with a second drawing.
 * Draw sets up the game from rows, an optional pool of shooter numbers and optional goals. Shoot
 * then sends the current shooter into a column and returns an Outcome, or nothing when the shot is
 * refused. The two tests at the end need no game: they call the random tile draw and the level
 * checks directly.
 */
#include <algorithm>
#include <set>

#include "games/merge_shooter/rules/random_tiles.h"
#include "tests/merge_shooter/drawn_game.h"

namespace mm::merge_shooter {
namespace {

using Strings = std::vector<std::string>;

class MergeShooterRules : public DrawnGame {
 protected:
  int CountSteps(const Outcome& outcome, StepKind kind) {
    return static_cast<int>(std::ranges::count(outcome.steps, kind, &Step::kind));
  }
};

TEST_F(MergeShooterRules, ThreeInAColumnMergeIntoTheMiddleAndEarnARocket) {
  // The 8 lands in row 2 under two other eights. Two absorbed tiles double the number twice, 8 to
  // 16 to 32, and the result slides up to row 0 because nothing is left above it.
  Draw({"8 4", "8 2", "_ _", "_ _"}, {8, 2});
  const std::optional<Outcome> outcome = game->Shoot(0);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(Numbers(), (Strings{"32 4", "_ 2", "_ _", "_ _"}));
  EXPECT_EQ(outcome->rocketsHanded, 1);
  EXPECT_TRUE(game->Shooter()->IsRocket());
  EXPECT_EQ(game->Moves(), 29);
}

TEST_F(MergeShooterRules, ASingleMergeEndsInTheHigherTile) {
  Draw({"2 8", "4 _", "_ _"}, {8});
  game->Shoot(1);
  EXPECT_EQ(Numbers(), (Strings{"2 16", "4 _", "_ _"}));
}

TEST_F(MergeShooterRules, OnlyTheLastMergeOfAChainIsFinal) {
  // The shot makes 8 + 8 = 16, which then touches the 16 beside it and merges again into 32. Only
  // the second of these merges may carry final.
  Draw({"16 8", "_ _", "_ _"}, {8});
  const std::optional<Outcome> outcome = game->Shoot(1);
  ASSERT_TRUE(outcome);
  std::vector<bool> finals;
  for (const Step& step : outcome->steps) {
    if (step.kind == StepKind::Merge) finals.push_back(step.merge.final);
  }
  EXPECT_EQ(finals, (std::vector<bool>{false, true}));
  EXPECT_EQ(Numbers(), (Strings{"_ 32", "_ _", "_ _"}));
}

TEST_F(MergeShooterRules, AJokerTakesItsHighestNeighbourAndRisesIntoIt) {
  Draw({"16 8", "_ _", "_ _"}, {2});
  game->activateJoker();
  game->Shoot(0);
  EXPECT_EQ(Numbers(), (Strings{"32 8", "_ _", "_ _"}));
}

TEST_F(MergeShooterRules, AFullColumnTakesAnEqualShotIntoItsLowestTile) {
  // Column 0 has no free cell, so the 8 goes straight into the bottom 8 and makes 16. The next
  // shooter, a 2, does not match that 16 and is refused.
  Draw({"2 _", "8 _"}, {8, 2});
  ASSERT_TRUE(game->Shoot(0));
  EXPECT_EQ(Numbers(), (Strings{"2 _", "16 _"}));
  EXPECT_EQ(game->Moves(), 29);
  // A different number spends nothing.
  EXPECT_FALSE(game->Shoot(0));
  EXPECT_EQ(game->Moves(), 29);
}

TEST_F(MergeShooterRules, AFullColumnNeverMakesMoreThan4096) {
  Draw({"4096"}, {2});
  game->activateJoker();
  EXPECT_FALSE(game->Accepts(0));
  EXPECT_FALSE(game->checkFail());
}

TEST_F(MergeShooterRules, AJokerShooterOnAFullBoardIsStillAShot) {
  Draw({"2 4", "8 16"}, {32});
  // checkFail returns true while a shot is still possible and false when none is left, whatever
  // its name suggests. Here 32 matches neither bottom tile, 8 or 16, but a joker can be shot.
  EXPECT_FALSE(game->checkFail());
  game->activateJoker();
  EXPECT_TRUE(game->checkFail());
}

TEST_F(MergeShooterRules, AnEqualTileUnderGlassIsNoShot) {
  Draw({"2 4", "8#1 16"}, {8});
  EXPECT_FALSE(game->checkFail());
}

TEST_F(MergeShooterRules, MergesCrackTheGlassOfTouchingTiles) {
  // 2 + 2 makes a 4 beside the glazed 4. That merge takes the glass from two layers to one, and
  // the layer that remains keeps the two fours from merging.
  Draw({"4#2 2", "_ _", "_ _"}, {2});
  game->Shoot(1);
  EXPECT_EQ(game->board().At({0, 0}).glass, 1);
  EXPECT_EQ(Numbers(), (Strings{"4 4", "_ _", "_ _"}));
}

TEST_F(MergeShooterRules, RocketsDoubleTheirLinesButOnlyPhotographCameras) {
  Draw({"8 C 4", "8 _ _", "_ _ _"}, {8, 2, 2}, {{.number = 13, .count = 3}});
  Outcome outcome = *game->Shoot(0);
  ASSERT_TRUE(game->Shooter()->IsRocket());
  // Kept before the next shot, because Shoot moves on to another shooter and the direction decides
  // which cells are hit.
  const TileType rocket = game->Shooter()->type;
  outcome = *game->Shoot(1);
  const auto fired = std::ranges::find(outcome.steps, StepKind::Rocket, &Step::kind);
  ASSERT_NE(fired, outcome.steps.end());
  const auto camera = std::ranges::find(fired->hits, true, &RocketHit::cameraHit);
  // The rocket flies from below the camera's row, so a horizontal one can miss the camera and no
  // hit is required of it.
  if (rocket != TileType::RocketHorizontal) {
    ASSERT_NE(camera, fired->hits.end());
    EXPECT_FALSE(camera->doubled);
  }
  for (int row = 0; row < game->board().Rows(); ++row) {
    for (int column = 0; column < game->board().Columns(); ++column) {
      const Tile* tile = game->board().TileAt({column, row});
      if (tile && tile->IsCamera()) EXPECT_EQ(tile->number, kCameraNumber);
    }
  }
}

TEST_F(MergeShooterRules, DealsTheStartPoolFromACopyInOrder) {
  Draw({"_ _", "_ _", "_ _"}, {8, 2, 4});
  EXPECT_EQ(game->Shooter()->number, 8);
  EXPECT_EQ(game->Preview().number, 2);
  game->Shoot(0);
  EXPECT_EQ(game->Shooter()->number, 2);
  EXPECT_EQ(game->Preview().number, 4);
  EXPECT_EQ(level.initialTilesPool, (std::vector{8, 2, 4}));
}

TEST_F(MergeShooterRules, DealsWithinTheLevelsRange) {
  Draw({"_ _", "_ _", "_ _"});
  for (int deal = 0; deal < 40; ++deal) {
    const int number = game->Shooter()->number;
    EXPECT_GE(number, 2);
    EXPECT_LE(number, 32);
    game->UndoStep();
    if (!game->Shoot(deal % 2)) break;
  }
}

TEST_F(MergeShooterRules, UndoTakesTheShotBackButNotTheMove) {
  Draw({"2 _", "_ _", "_ _"}, {16, 4, 8});
  game->Shoot(1);
  ASSERT_TRUE(game->canUseUndo());
  game->UndoStep();
  EXPECT_EQ(Numbers(), (Strings{"2 _", "_ _", "_ _"}));
  EXPECT_EQ(game->Shooter()->number, 16);
  EXPECT_EQ(game->Preview().number, 4);
  EXPECT_EQ(game->Moves(), 29);
  // Shooting the 16 again brings 4 and then 8, so undo also returned the 8 that the first shot had
  // dealt.
  game->Shoot(1);
  EXPECT_EQ(game->Shooter()->number, 4);
  EXPECT_EQ(game->Preview().number, 8);
}

TEST_F(MergeShooterRules, NoUndoAfterTheShotMerged) {
  Draw({"2 _", "_ _"}, {2});
  game->Shoot(0);
  EXPECT_FALSE(game->canUseUndo());
}

TEST_F(MergeShooterRules, ShuffleSwapsOnlyTilesThatTouchNoEqualNumber) {
  Draw({"2 4 2", "8 C 8"}, {2}, {{.number = 13, .count = 1}});
  game->randomShuffle();
  EXPECT_EQ(game->board().TileAt({1, 1})->number, kCameraNumber);
  EXPECT_EQ(Numbers().size(), 2u);
}

TEST_F(MergeShooterRules, GoalsCountNewNumbersOnceAndStartTilesToo) {
  // The 16 on the start board counts one and the 16 made from 8 + 8 another, so 3 goes down to 1.
  // That the pair then merges into 32 takes nothing back.
  Draw({"16 _", "_ _", "_ _"}, {8, 8}, {{.number = 16, .count = 3}});
  game->Shoot(1);
  game->Shoot(1);
  EXPECT_EQ(game->goals().Shown(), (std::vector{1}));
}

TEST_F(MergeShooterRules, ReviveClearsFromTheBottomButKeepsTheHighest) {
  // Clearing runs up from the last row: 2 and 16 go, then the 8. The 64 is passed over as the
  // highest tile.
  Draw({"4 2", "64 8", "2 16"}, {32});
  game->removeLastTiles(3);
  EXPECT_EQ(Numbers(), (Strings{"4 2", "64 _", "_ _"}));
}

TEST_F(MergeShooterRules, AnAbsorbedTileNeverTakesPartInALaterMerge) {
  int merges = 0;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    rng = Random(seed);
    Draw({"? ? ? ?", "? ? ? ?", "_ _ _ _", "_ _ _ _", "_ _ _ _"}, {2, 4, 2, 8, 4, 2});
    for (int shot = 0; shot < 25 && game->Moves() > 0; ++shot) {
      const std::optional<Outcome> outcome = game->Shoot(rng.Range(0, 4));
      if (!outcome) continue;
      // The ids are gathered over the whole chain of one shot. An absorbed tile may be neither the
      // target nor among the absorbed tiles of a later merge; insert reports false for an id it
      // already holds.
      std::set<int> absorbed;
      for (const Step& step : outcome->steps) {
        if (step.kind != StepKind::Merge) continue;
        ++merges;
        EXPECT_FALSE(absorbed.contains(step.merge.targetId)) << "seed " << seed;
        for (const int id : step.merge.absorbedIds) {
          EXPECT_TRUE(absorbed.insert(id).second) << "seed " << seed;
        }
      }
    }
  }
  EXPECT_GT(merges, 100) << "the boards must merge for the test to mean anything";
}

TEST(MergeShooterRandomTiles, NeverLoopWhenEveryCandidateConflicts) {
  Random random(3);
  // The candidates come first, then two numbers to avoid. With 2 as the sole candidate the
  // conflict is accepted and 2 returned; further down, avoiding 2 and 4 leaves only 8.
  EXPECT_EQ(DrawRandomTile({2}, 2, 2, random), 2);
  EXPECT_EQ(RandomCandidates(2, {2, 4}), (std::vector{8, 16, 32}));
  for (int draw = 0; draw < 20; ++draw) {
    EXPECT_EQ(DrawRandomTile({2, 4, 8}, 2, 4, random), 8);
  }
}

TEST(MergeShooterLevels, RefusesLevelsThatCannotBePlayed) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> boards{
      {{}, "rows"},          {{"2 4", "8"}, "wide"}, {{"2 x"}, "unknown"},
      {{". ."}, "no cells"}, {{"C _"}, "cameras"},
  };
  for (const auto& [board, problem] : boards) {
    EXPECT_NE(DrawnLevel(board).Problem().find(problem), std::string::npos) << problem;
  }
  spawnLevel level = DrawnLevel({"? _"});
  // With a minimum of 2 these are all the numbers on offer, so nothing remains for the ? cell.
  level.skipTiles = {2, 4, 8, 16, 32};
  EXPECT_NE(level.Problem(), "");
  level = DrawnLevel({"2 _"});
  level.generateMinNum = 128;
  EXPECT_NE(level.Problem(), "");
  level.generateMinNum = 0;
  EXPECT_NE(level.Problem(), "");
  level = DrawnLevel({"2 _"});
  level.moves = 0;
  EXPECT_NE(level.Problem(), "");
}

}  // namespace
}  // namespace mm::merge_shooter
