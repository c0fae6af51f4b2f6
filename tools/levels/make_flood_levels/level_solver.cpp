/*
 * Searches for colours that win a board by replaying whole games without a screen, and checks that
 * the board hangs together. Each candidate list is played from the start on a fresh copy, so the
 * search has no turn to undo. Feature effects that the game would animate are queued by
 * InstantEffects and run as soon as the turn's rules have returned. FindWinningColors builds its
 * list one turn at a time, scoring each colour by the best turn that could follow it.
 */
#include "tools/levels/make_flood_levels/level_solver.h"

#include <algorithm>
#include <set>

#include "games/flood/bonus_moves/bonus_moves_rules.h"
#include "games/flood/common/flood_fill.h"
#include "games/flood/keys_and_locks/key_lock_rules.h"
#include "games/flood/portals/portal_rules.h"
#include "games/flood/rules/level_rules.h"

namespace mm::flood {
namespace {

// Feature effects that happen at the end of the turn that starts them, as if every animation
// were instant.
class InstantEffects : public PortalEffects, public BonusMovesEffects {
 public:
  bool HasPortalView(Cell /*position*/) const override { return true; }
  void PlayUsed(Cell /*position*/, std::function<void()> done) override {
    // Only queued: called here, it would enter the rules again in the middle of the turn that
    // asked for the effect.
    _later.push_back(std::move(done));
  }
  void PlayOtherSide(Cell /*position*/, int /*colorIndex*/, std::function<void()> opened,
                     std::function<void()> done) override {
    _later.push_back(std::move(opened));
    _later.push_back(std::move(done));
  }
  bool HasToken(const TilePlayerData& /*tile*/) const override { return true; }
  void PlayCollected(const TilePlayerData& /*tile*/, int moves,
                     std::function<void()> counting) override {
    // The collected moves are counted one by one after `counting`, so `_bonus` must be set by the
    // time this runs.
    _later.push_back([this, moves, counting = std::move(counting)] {
      counting();
      for (int move = 0; move < moves; ++move) {
        _bonus->CountOne();
      }
    });
  }

  // BonusMovesRules takes the effects in its constructor, so the link back can only be made
  // afterwards.
  void SetBonus(BonusMovesRules& bonus) { _bonus = &bonus; }
  void RunAll() {
    // A callback may queue further ones, so this runs until nothing is left. Each is moved out and
    // erased before its call, because a push_back during the call may move the vector's storage.
    while (!_later.empty()) {
      std::function<void()> next = std::move(_later.front());
      _later.erase(_later.begin());
      next();
    }
  }

 private:
  std::vector<std::function<void()>> _later;
  BonusMovesRules* _bonus = nullptr;
};

struct Outcome {
  int covered = 0;
  bool won = false;
};

// Plays the colours from the level's start, with the features whose play is certain.
Outcome Replay(const LevelPlayerData& start, const TileLibrary& library,
               const std::vector<int>& colors) {
  LevelPlayerData level = start;
  SilentHost host;
  LevelRules rules(level, library, host);
  Random random(1);
  InstantEffects effects;
  KeyLockRules keys(level, random, nullptr, nullptr);
  PortalRules portals(rules, effects);
  BonusMovesRules bonus(rules, effects);
  effects.SetBonus(bonus);
  // Features are handed over before the starting shape is set, so that they can act on what it
  // touches at the outset. RunAll then settles those effects before the first colour.
  rules.SetFeatures({.keyAndLock = &keys, .portal = &portals, .bonusMoves = &bonus});
  rules.SetInitialShape();
  effects.RunAll();
  for (const int color : colors) {
    rules.AddTilesOfTheColorToMarkedShapeAndRecolorIt(color, false);
    effects.RunAll();
  }
  return {.covered = static_cast<int>(rules.MarkedTiles().size()),
          .won = host.won || rules.CheckWin()};
}

int ColorCount(const TileLibrary& library) {
  return static_cast<int>(library.TilePatternList().size());
}

// How many tiles the best second turn after `played` covers.
int LookAhead(const LevelPlayerData& level, const TileLibrary& library, std::vector<int> played,
              const Outcome& after) {
  // A win now scores INT32_MAX, a win on the next turn one less, and anything else its count of
  // tiles, so a sooner win ranks above a later one and both above mere cover.
  if (after.won) return INT32_MAX;
  int best = after.covered;
  played.push_back(0);
  for (int second = 0; second < ColorCount(library); ++second) {
    played.back() = second;
    const Outcome next = Replay(level, library, played);
    best = std::max(best, next.won ? INT32_MAX - 1 : next.covered);
  }
  return best;
}

}  // namespace

std::optional<std::vector<int>> FindWinningColors(const LevelPlayerData& level,
                                                  const TileLibrary& library, int moveLimit) {
  std::vector<int> colors;
  // A board that is won before any turn gives an empty list, not nullopt.
  Outcome now = Replay(level, library, colors);
  while (!now.won && std::ssize(colors) < moveLimit) {
    int bestColor = -1;
    int bestScore = -1;
    Outcome bestNext;
    // With 5 colours, one turn of the search costs up to 5 + 25 = 30 replays, each as long as the
    // list so far.
    for (int color = 0; color < ColorCount(library); ++color) {
      std::vector<int> tried = colors;
      tried.push_back(color);
      const Outcome next = Replay(level, library, tried);
      // Colours that neither cover more nor win are dropped, so each turn kept makes progress.
      if (next.covered <= now.covered && !next.won) continue;
      const int score = LookAhead(level, library, tried, next);
      // If colour 0 can reach 16 tiles in two turns and colour 1 can reach 18, colour 1 is kept
      // even when it covers fewer at first. On equal scores the lower index stays.
      if (score > bestScore) {
        bestScore = score;
        bestColor = color;
        bestNext = next;
      }
    }
    if (bestColor < 0) return std::nullopt;
    colors.push_back(bestColor);
    now = bestNext;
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
  // Neither colours nor locks matter here, only whether a tile is there. Cells already reached
  // count as closed, which ends each flood.
  const auto open = [&](Cell cell) { return rules.IsTileOnBoard(cell) && !reached.contains(cell); };
  for (const Cell start : rules.MarkedTiles()) {
    for (const Cell step : kTurnSteps) {
      FloodFrom(start + step, open, [&](Cell cell) { reached.insert(cell); });
    }
  }
  // On a board of 40 tiles with 3 cut off by holes, 37 are reached and the answer is false.
  return std::ssize(reached) == std::ssize(rules.TileCells());
}

}  // namespace mm::flood
