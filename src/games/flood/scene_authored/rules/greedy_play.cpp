/*
 * Picks colours for an automatic player and plays whole stages with them. BestColor walks the
 * palette and keeps the colour with the highest score, and the strategies differ in the score they
 * hand it. Trial moves run on copies of the rules, so choosing a colour leaves the stage as it
 * was. PlayStage asks a strategy for a colour, makes the move for real and repeats until a win, a
 * lost bomb, the move limit or no colour.
 */
#include "games/flood/scene_authored/rules/greedy_play.h"

#include <algorithm>

#include "platform/random.h"

namespace mm::flood::scene_authored {

namespace {

// A win outweighs any number of tiles.
constexpr int kWinScore = 1'000'000;

// The colour of the palette that scores best; of equal ones, one at random, or the first.
std::optional<int> BestColor(const TurnRules& rules, Random* random,
                             const std::function<int(int)>& scoreOf) {
  std::optional<int> best;
  // Below any real gain, so a colour that takes in no tiles can still be chosen. The result is
  // empty when the palette has no colour besides the current one.
  int bestGain = -1;
  int ties = 0;
  for (const int color : rules.GetBoard().Palette()) {
    if (rules.isButtonPressed(color)) continue;
    const int gain = scoreOf(color);
    if (gain > bestGain) {
      best = color;
      bestGain = gain;
      // A new best starts the count of equals again. The second of them then draws with Range(0,
      // 2) and the third with Range(0, 3), and a 0 takes the place. Without a random source the
      // first stays.
      ties = 1;
    } else if (gain == bestGain && random && random->Range(0, ++ties) == 0) {
      best = color;
    }
  }
  return best;
}

// Adds the gain of this move to the best gain of the next: 3 tiles now and 5 next make 8, which
// beats 6 now and 1 next. The win bonus is for a win on the first of the two moves.
int TwoMoveScore(const TurnRules& rules, int color) {
  TurnRules next = rules;
  const int gain = static_cast<int>(next.ChangeMarked(color, false).absorbed.size());
  if (next.checkWin()) return kWinScore;
  int bestNext = 0;
  for (const int second : next.GetBoard().Palette()) {
    if (!next.isButtonPressed(second)) bestNext = std::max(bestNext, next.GainOf(second));
  }
  return gain + bestNext;
}

}  // namespace

std::optional<int> GreediestColor(const TurnRules& rules, Random* random) {
  return BestColor(rules, random, [&rules](int color) { return rules.GainOf(color); });
}

std::optional<int> FarsightedColor(const TurnRules& rules, Random* random) {
  return BestColor(rules, random, [&rules](int color) { return TwoMoveScore(rules, color); });
}

std::optional<int> HintedColor(const TurnRules& rules) { return rules.HintColor(); }

PlayedStage PlayStage(const DuzuvOzaz_LevelData& stage, const Strategy& strategy, int moveLimit) {
  TurnRules rules(Board::FromTemplate(stage.currentLevel));
  // Has to come before the first move, as it sets the shape and the current colour that the moves
  // build on.
  rules.SetInitialShape(stage.initialShape);
  PlayedStage played;
  for (const Cell cell : rules.Shape()) {
    played.joinedOnMove[cell] = 0;
  }
  while (!rules.checkWin() && played.moves < moveLimit) {
    const std::optional<int> color = strategy(rules);
    if (!color) break;
    // Counted before the change, so that the first tiles absorbed are noted under move 1. A
    // strategy that returns the current colour spends a move too, though nothing changes; the
    // limit still ends the loop.
    ++played.moves;
    const ChangeResult change = rules.ChangeMarked(*color, true);
    for (const Cell cell : change.absorbed) {
      played.joinedOnMove[cell] = played.moves;
    }
    // A bomb that reached 0 loses the level, unless the same move won it.
    if (!change.exploded.empty() && !rules.checkWin()) {
      played.bombExploded = true;
      return played;
    }
  }
  // Asked again because the loop also ends at the limit, and the last move allowed may have won.
  played.won = rules.checkWin();
  return played;
}

}  // namespace mm::flood::scene_authored
