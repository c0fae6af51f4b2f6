/*
 * Checks a level's data and turns its drawings into the opening board, the goals and the cells of
 * the tutorial steps. Drawings and bomb positions count rows from the bottom, so cells are flipped
 * on their way to the board, while the checks on bombs and star counts stay in drawn coordinates.
 * `Problem` comes first: the builders take the sizes, symbols and bomb positions it has checked
 * for granted.
 */
#include "games/block_placement/template/level_layout.h"

#include <fmt/format.h>
#include <algorithm>

#include "games/common/level_list.h"

namespace mm::block_placement::Orvane {
namespace {

constexpr const char* kBoardSymbols = ".#0123";
constexpr const char* kStepSymbols = ".#0123";
constexpr int kStarKinds = 4;
constexpr std::string_view kStars = "0123";
// In a tutorial step '0' is a star and '1' to '3' mark the targets of the steps.
constexpr std::string_view kTutorialStar = "0";

bool IsStar(char symbol) { return symbol >= '0' && symbol <= '3'; }

// Drawings count their rows from the bottom; the board counts them from the top.
Cell OnBoard(Cell drawn) { return {drawn.x, BlockLevel::kSide - 1 - drawn.y}; }

// The drawn cells other than '.', by board cell.
TileGrid<char> BoardCells(const GridDrawing& drawing) {
  TileGrid<char> cells;
  // The flip maps rows one to one, so no two drawn cells collide: drawn row 0 becomes board row 8,
  // and row 3 becomes row 5.
  for (const auto& [cell, symbol] : ReadGridDrawing(drawing))
    cells[OnBoard(cell)] = symbol;
  return cells;
}

// Fills the drawn cells; of the digits, `stars` are star cells and the others are left empty
// (the targets of the tutorial steps).
void Paint(Board& board, const GridDrawing& drawing, std::string_view stars) {
  for (const auto& [cell, symbol] : BoardCells(drawing)) {
    // With `kTutorialStar`, '1' to '3' stop here and their cells stay empty; '#' is no star symbol
    // and goes on to be filled.
    if (IsStar(symbol) && stars.find(symbol) == std::string_view::npos) continue;
    Block& block = board.At(cell);
    block.isFilled = true;
    if (IsStar(symbol)) {
      block.star_enabled = true;
      block.star_index = symbol - '0';
    }
  }
}

}  // namespace

// The order of the checks matters. Drawings are checked before bombs and goals, which read them,
// and the opening board is built last, because `OpeningBoard` looks up each bomb's cell without a
// test of its own.
std::string BlockLevel::Problem() const {
  const Cell size{kSide, kSide};
  if (IsTutorial() && !board.empty()) return "is a tutorial with a board besides its first step";
  if (!IsTutorial()) {
    if (std::string problem = FindDrawingProblem(board, size, kBoardSymbols); !problem.empty()) {
      return "board " + problem;
    }
  } else {
    if (tutorialSteps.size() != kTutorialSteps) {
      return fmt::format("has {} tutorial steps where 4 are needed", tutorialSteps.size());
    }
    for (const GridDrawing& step : tutorialSteps) {
      if (std::string problem = FindDrawingProblem(step, size, kStepSymbols); !problem.empty()) {
        return "tutorial step " + problem;
      }
    }
    // A step with nothing to cover could never be passed.
    for (int step = 1; step < kTutorialSteps; ++step) {
      // Only steps 1 to 3 are tried, since `TutorialTargets` returns nothing for the fourth
      // drawing.
      if (TutorialTargets(step).empty())
        return fmt::format("has no target in tutorial step {}", step);
    }
  }
  if (std::string problem = BombProblem(); !problem.empty()) return problem;
  if (std::string problem = GoalProblem(); !problem.empty()) return problem;
  const Board start = OpeningBoard();
  for (int line = 0; line < kSide; ++line) {
    // These numbers count board rows from the top, unlike the bomb positions reported by
    // `BombProblem`.
    if (start.IsRowCompleted(line)) return fmt::format("has row {} full at the start", line);
    if (start.IsColumnCompleted(line)) return fmt::format("has column {} full at the start", line);
    if (start.IsGridCompleted(line)) return fmt::format("has box {} full at the start", line);
  }
  return {};
}

std::string BlockLevel::BombProblem() const {
  // A tutorial has no `board` drawing, so this grid is empty and any bomb in a tutorial is
  // refused.
  const TileGrid<char> cells = ReadGridDrawing(board);
  for (const BombData& bomb : bombs) {
    if (!cells.contains(bomb.tilePosition)) {
      return fmt::format("has a bomb at ({}, {}) off the occupied cells", bomb.tilePosition.x,
                         bomb.tilePosition.y);
    }
    if (bomb.bombAmount < 1) return "has a bomb that starts below 1";
  }
  return {};
}

std::string BlockLevel::GoalProblem() const {
  if (IsTutorial() && goalTileAmount) return "is a tutorial with a star goal";
  const Goals goals = OpeningGoals();
  if (goals.regular == 0 && goals.stars.empty()) return "has no goal";
  // A plain goal of 0 gets this far only beside a star goal, and passes; -1 and 501 are refused.
  if (goals.regular < 0 || goals.regular > kMostGoal) {
    return fmt::format("has a plain goal of {}, outside 1 to {}", goals.regular, kMostGoal);
  }
  const std::vector<int> painted = PaintedStars();
  for (const StarGoal goal : goals.stars) {
    // Goals counted from the painted stars match by construction, so this catches a bad
    // `goalTileAmount`: 4 with three '0' cells painted is refused. `OpeningGoals` gives indexes 0
    // to 3 only, which keeps the lookup in range.
    if (goal.amount < 1 || goal.amount > painted[static_cast<size_t>(goal.index)]) {
      return fmt::format("asks for {} stars of kind {} where {} are painted", goal.amount,
                         goal.index, painted[static_cast<size_t>(goal.index)]);
    }
  }
  return {};
}

std::vector<int> BlockLevel::PaintedStars() const {
  std::vector<int> counts(kStarKinds, 0);
  for (const auto& [cell, symbol] : ReadGridDrawing(board)) {
    if (IsStar(symbol)) ++counts[static_cast<size_t>(symbol - '0')];
  }
  return counts;
}

Board BlockLevel::OpeningBoard() const {
  Board start(kSide, Board::kDefaultSubGridSize);
  if (IsTutorial()) {
    Paint(start, tutorialSteps.front(), kTutorialStar);
  } else {
    Paint(start, board, kStars);
  }
  for (const BombData& bomb : bombs) {
    // Bomb positions use the drawing's rows, so y 0 lands on board row 8; without the flip the
    // counter would sit on the mirrored row.
    Block& block = start.At(OnBoard(bomb.tilePosition));
    block.bombAmount = bomb.bombAmount;
    block.startBombAmount = bomb.bombAmount;
  }
  return start;
}

Goals BlockLevel::OpeningGoals() const {
  if (IsTutorial()) return {.regular = kTutorialGoal, .stars = {}};
  Goals goals{.regular = goldenTileOverride, .stars = {}};
  // This tests whether the value is present, not its size: a stored 0 still replaces the counted
  // goals, and `GoalProblem` then refuses it.
  if (goalTileAmount) {
    goals.stars.push_back({.index = 0, .amount = *goalTileAmount});
    return goals;
  }
  const std::vector<int> painted = PaintedStars();
  for (int index = 0; index < kStarKinds; ++index) {
    const int amount = painted[static_cast<size_t>(index)];
    // Kinds that are not painted get no goal: counts of 5, 0, 2, 0 give 5 stars of index 0 and 2
    // of index 2.
    if (amount >= 1) goals.stars.push_back({.index = index, .amount = amount});
  }
  return goals;
}

std::vector<Cell> BlockLevel::TutorialTargets(int step) const {
  std::vector<Cell> targets;
  if (step < 1 || step >= kTutorialSteps || !IsTutorial()) return targets;
  // Step 2 reads the second drawing and collects its '2' cells; other digits there are ignored.
  const char marker = static_cast<char>('0' + step);
  for (const auto& [cell, symbol] : BoardCells(tutorialSteps[static_cast<size_t>(step - 1)])) {
    if (symbol == marker) targets.push_back(cell);
  }
  return targets;
}

// Accepts steps 1 to 4, one more than `TutorialTargets`, because the last drawing has blocks to
// lay but no targets. The result is empty outside that range or for a level without tutorial
// steps.
std::vector<Cell> BlockLevel::TutorialBlocks(int step) const {
  std::vector<Cell> blocks;
  if (step < 1 || step > kTutorialSteps || !IsTutorial()) return blocks;
  for (const auto& [cell, symbol] : BoardCells(tutorialSteps[static_cast<size_t>(step - 1)])) {
    if (symbol == '#' || kTutorialStar.find(symbol) != std::string_view::npos) {
      blocks.push_back(cell);
    }
  }
  return blocks;
}

int PlayedLevel(int playerLevel, int count) { return CycledLevel(playerLevel, count); }

}  // namespace mm::block_placement::Orvane
