#include "games/merge_shooter/bot.h"

#include "games/common/game_root.h"
#include "games/merge_shooter/level_manager.h"
#include "games/merge_shooter/touch_manager.h"
#include "games/merge_shooter/tutorials.h"
#include "games/merge_shooter/views/board_view.h"
#include "games/merge_shooter/views/tile_view.h"
#include "platform/random.h"

namespace mm::merge_shooter {
namespace {

// How good a shot up the column looks: what it would touch where it lands.
int ScoreOf(const Board& board, int column, int number, bool rocket) {
  const std::optional<int> row = board.LandingRow(column);
  if (!row) {
    const std::optional<Square> lowest = board.LowestTile(column);
    if (!lowest || rocket) return -1000;
    const Tile& tile = *board.TileAt(*lowest);
    const bool merges = !board.IsCovered(*lowest) && tile.number < kHighestNumber &&
                        (tile.number == number || number == kJoker);
    return merges ? 50 + tile.number : -1000;
  }
  if (rocket) return board.Rows() - *row;
  int score = *row;
  for (const Square step : {Square{0, -1}, Square{-1, 0}, Square{1, 0}}) {
    const Square next{column + step.column, *row + step.row};
    const Tile* tile = board.HasCell(next) ? board.TileAt(next) : nullptr;
    if (!tile || board.IsCovered(next)) continue;
    if (tile->number == number || number == kJoker) score += 100 + tile->number;
    if (tile->IsCamera()) score += 20;
  }
  return score;
}

}  // namespace

std::optional<Gesture> MergeShooterBot::NextMove(GameRoot& game, Random& random) {
  const Ref<VuzizUdezuzo_LevelManager> level = game.Find<VuzizUdezuzo_LevelManager>();
  if (!level || !level->touchManager->AcceptsInput() || !level->shooterView) return std::nullopt;
  const Board& board = level->game.board();
  const int number = level->shooterView->getCurrentNum();
  const bool rocket = level->shooterView->TileType() != TileType::Basic;

  std::optional<int> best;
  int bestScore = 0;
  for (int column = 0; column < board.Columns(); ++column) {
    if (!level->tutorials->AllowsColumn(column)) continue;
    const int score = ScoreOf(board, column, number, rocket) + random.Range(0, 3);
    if (!best || score > bestScore) {
      best = column;
      bestScore = score;
    }
  }
  if (!best) return std::nullopt;
  return Gesture{level->view->GlobalPositionOf({*best, board.Rows() - 1})};
}

}  // namespace mm::merge_shooter
