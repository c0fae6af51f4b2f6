#include "tools/levels/make_flood_levels/level_solver.h"

#include <algorithm>
#include <set>

#include "games/flood/common/flood_fill.h"
#include "games/flood/rules/level_rules.h"

namespace mm::flood {
namespace {

struct Position {
  LevelPlayerData level;
  int covered = 0;
  bool won = false;
};

// The board after one colour turn; the shape is rebuilt from the marked tiles.
Position Play(const LevelPlayerData& level, const TileLibrary& library, int color) {
  Position next{.level = level};
  SilentHost host;
  LevelRules rules(next.level, library, host);
  rules.SetInitialShape();
  if (color >= 0) rules.AddTilesOfTheColorToMarkedShapeAndRecolorIt(color, false);
  next.covered = static_cast<int>(rules.MarkedTiles().size());
  next.won = host.won || rules.CheckWin();
  return next;
}

int ColorCount(const TileLibrary& library) {
  return static_cast<int>(library.TilePatternList().size());
}

// How many tiles the best second turn after `color` covers.
int LookAhead(const Position& after, const TileLibrary& library) {
  if (after.won) return INT32_MAX;
  int best = after.covered;
  for (int second = 0; second < ColorCount(library); ++second) {
    const Position next = Play(after.level, library, second);
    best = std::max(best, next.won ? INT32_MAX - 1 : next.covered);
  }
  return best;
}

}  // namespace

std::optional<std::vector<int>> FindWinningColors(const LevelPlayerData& level,
                                                  const TileLibrary& library, int moveLimit) {
  Position now = Play(level, library, -1);
  std::vector<int> colors;
  while (!now.won && std::ssize(colors) < moveLimit) {
    int bestColor = -1;
    int bestScore = -1;
    Position bestNext;
    for (int color = 0; color < ColorCount(library); ++color) {
      Position next = Play(now.level, library, color);
      if (next.covered <= now.covered && !next.won) continue;
      const int score = LookAhead(next, library);
      if (score > bestScore) {
        bestScore = score;
        bestColor = color;
        bestNext = std::move(next);
      }
    }
    if (bestColor < 0) return std::nullopt;
    colors.push_back(bestColor);
    now = std::move(bestNext);
  }
  if (!now.won) return std::nullopt;
  return colors;
}

bool EveryTileReachable(const LevelPlayerData& level, const TileLibrary& library) {
  LevelPlayerData copy = level;
  SilentHost host;
  LevelRules rules(copy, library, host);
  rules.SetInitialShape();
  std::set<Cell> reached(rules.MarkedTiles().begin(), rules.MarkedTiles().end());
  const auto open = [&](Cell cell) { return rules.IsTileOnBoard(cell) && !reached.contains(cell); };
  for (const Cell start : rules.MarkedTiles()) {
    for (const Cell step : kTurnSteps) {
      FloodFrom(start + step, open, [&](Cell cell) { reached.insert(cell); });
    }
  }
  return std::ssize(reached) == std::ssize(rules.TileCells());
}

}  // namespace mm::flood
