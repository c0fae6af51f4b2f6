#pragma once

#include <optional>
#include <string>
#include <vector>

#include "games/block_placement/template/game_play.h"
#include "games/common/level_layout.h"
#include "games/common/level_list.h"

namespace mm::block_placement::Orvane {

// One level as its file holds it:
//
//   "board":  ["#........", ... nine rows ...],   '.' empty, '#' plain, '0' to '3' a star
//   "bombs":  [{"x": 0, "y": 0, "amount": 9}],    counters on occupied cells, y from the bottom
//   "goldenTileOverride": 20,                     plain cells to clear; 0 for none
//   "goalTileAmount": 4,                          optional: one star goal of index 0 instead of
//                                                 the goals counted from the painted stars
//   "tutorialSteps": [[...], [...], [...], [...]] level 1 only: the step grids, where '#' and
//                                                 '0' are blocks and '1' to '3' the targets of
//                                                 steps 1 to 3; the first is the opening board,
//                                                 so a tutorial has no "board"
inline constexpr LevelList kLevels{"data/levels/block_placement"};

struct BlockLevel {
  static constexpr int kSide = 9;
  static constexpr int kMostGoal = 500;
  static constexpr int kTutorialGoal = 36;
  static constexpr int kTutorialSteps = 4;

  GridDrawing board;
  std::vector<BombData> bombs;
  int goldenTileOverride = 0;
  std::optional<int> goalTileAmount;
  std::vector<GridDrawing> tutorialSteps;

  void Fields(JsonFields& f) {
    f("board", board);
    f("bombs", bombs);
    f("goldenTileOverride", goldenTileOverride);
    f("goalTileAmount", goalTileAmount);
    f("tutorialSteps", tutorialSteps);
  }

  bool IsTutorial() const { return !tutorialSteps.empty(); }
  // Empty for a sound level; otherwise one sentence on the first thing wrong.
  std::string Problem() const;
  // The opening board with its stars and bombs. Only for a sound level.
  Board OpeningBoard() const;
  // The goals the HUD shows: the tutorial's 36 plain cells, the override, the star goals.
  Goals OpeningGoals() const;
  // The target cells of tutorial steps 1 to 3, and the blocks laid at the start of a step.
  std::vector<Cell> TutorialTargets(int step) const;
  std::vector<Cell> TutorialBlocks(int step) const;

 private:
  std::string GoalProblem() const;
  std::string BombProblem() const;
  std::vector<int> PaintedStars() const;
};

// The layout a player's level plays, and the level that the host is told at its start and end:
// past the table it cycles through layouts 11 to `count`.
int PlayedLevel(int playerLevel, int count);

}  // namespace mm::block_placement::Orvane
