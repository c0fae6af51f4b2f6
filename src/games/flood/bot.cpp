/*
 * Picks a tap by trying colours on a copy of the board. `Look` copies the live level into a
 * `SeenBoard`, `Take` plays a colour on such a copy, and `NextMove` scores each colour by what it
 * gains now and, if the bot looks ahead, by the best gain of the turn after. The best colour is
 * then turned into a tile that may be tapped. The live level is only read, never changed.
 */
#include "games/flood/bot.h"

#include <map>
#include <set>

#include "games/common/game_root.h"
#include "games/flood/common/flood_fill.h"
#include "games/flood/scene/input_controller.h"
#include "games/flood/scene/level_view_controller.h"
#include "platform/random.h"

namespace mm::flood {
namespace {

// The board as the player sees it: each tile's colour, whether it is locked, and the shape.
struct SeenBoard {
  std::map<Cell, int> colors;
  std::set<Cell> locked;
  std::set<Cell> shape;

  // The tiles that taking `color` brings in.
  int Take(int color) {
    int gained = 0;
    // The loop runs over a copy because the flood inserts into `shape`; cells that join need no
    // turn of their own, as `FloodFrom` walks on from them. With the shape at (0,0) and colour 2
    // at (1,0) and (2,0), the step to the right gains both and the result is 2.
    for (const Cell cell : std::vector(shape.begin(), shape.end())) {
      for (const Cell step : kTurnSteps) {
        gained += FloodFrom(
            cell + step,
            [&](Cell c) {
              const auto tile = colors.find(c);
              return tile != colors.end() && tile->second == color && !shape.contains(c) &&
                     !locked.contains(c);
            },
            [&](Cell c) { shape.insert(c); });
      }
    }
    for (const Cell cell : shape)
      colors[cell] = color;
    return gained;
  }

  // Colours of open tiles anywhere outside the shape, bordering it or not; one that does not
  // border it simply gains 0 in `Take`.
  std::set<int> Colors() const {
    std::set<int> found;
    for (const auto& [cell, color] : colors) {
      if (!shape.contains(cell) && !locked.contains(cell)) found.insert(color);
    }
    return found;
  }
};

SeenBoard Look(LevelViewController& level) {
  SeenBoard board;
  LevelRules& rules = level.Rules();
  for (const Cell cell : rules.TileCells()) {
    const BoardTile& tile = *rules.GetTile(cell);
    board.colors[cell] = tile.colorIndex;
    if (tile.model->HasLockModifier()) board.locked.insert(cell);
  }
  for (const Cell cell : rules.MarkedTiles())
    board.shape.insert(cell);
  return board;
}

// `board` comes by value, so the first colour is played on a private copy, and each follow-up
// colour on a fresh copy of that. The result is 0 when no open colour is left.
int BestGainAfter(SeenBoard board, int color) {
  board.Take(color);
  int best = 0;
  for (const int next : board.Colors()) {
    best = std::max(best, SeenBoard(board).Take(next));
  }
  return best;
}

}  // namespace

std::optional<Gesture> FloodBot::NextMove(GameRoot& game, Random& random) {
  const Ref<LevelViewController> found = game.Find<LevelViewController>();
  if (!found || !found->Input().AcceptsInput()) return std::nullopt;
  LevelViewController& level = *found;
  const SeenBoard board = Look(level);

  std::optional<int> bestColor;
  float bestScore = -1;
  for (const int color : board.Colors()) {
    SeenBoard after = board;
    const int gained = after.Take(color);
    const int later = _looksAhead ? BestGainAfter(board, color) : 0;
    // A small random share breaks ties, so that seeds play differently.
    const float score = gained + later * 0.9f + random.Range(0.f, 0.5f);
    if (score > bestScore) {
      bestScore = score;
      bestColor = color;
    }
  }
  // A step of the tutorial shows with its hand which tiles it lets the player tap.
  FeatureViewController* tutorial = level.FeatureControllers().tutorial;
  const auto allowed = [&](Cell cell) {
    const BoardTile& tile = *level.Rules().GetTile(cell);
    return tile.clickable && !tile.IsMarked() &&
           (!tutorial || tutorial->Feature().IsTileFreeOfTutorialLock(cell));
  };
  std::optional<Cell> fallback;
  for (const Cell cell : level.Rules().TileCells()) {
    if (!allowed(cell)) continue;
    // The tile need not touch the shape, as only its colour is compared. If no colour was found,
    // `bestColor` is empty and equals no index, so the loop runs on to the fallback.
    if (level.Rules().GetTile(cell)->colorIndex == bestColor)
      return Gesture{level.GlobalPositionOf(cell)};
    if (!fallback) fallback = cell;
  }
  // Reached when no tile of the best colour may be tapped, as when the tutorial allows only
  // others: the first allowed tile is tapped instead.
  if (fallback) return Gesture{level.GlobalPositionOf(*fallback)};
  return std::nullopt;
}

}  // namespace mm::flood
