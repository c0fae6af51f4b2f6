/*
 * Picks a column by giving each allowed one a score and tapping the highest. ScoreOf() looks at
 * the square where the shot would land and at its neighbours, without playing the shot out, so
 * chains of merges aren't foreseen. The bonuses are spaced so that a merge outweighs room on the
 * board.
 */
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

// Far below the other scores, so the small random addend can't lift a refused column over a
// playable one.
constexpr int kRefused = -1000;
constexpr int kMergeBonus = 100;
constexpr int kFullColumnBonus = 60;
constexpr int kCameraBonus = 20;

bool CanMerge(int shot, const Tile& tile) {
  // A number at the top merges with nothing, not even with a joker.
  if (tile.number >= kHighestNumber || shot >= kHighestNumber) return false;
  return tile.number == shot || (shot == kJoker && !tile.IsCamera()) ||
         (tile.IsJoker() && shot != kJoker);
}

int TilesInRow(const Board& board, int row) {
  int tiles = 0;
  for (int column = 0; column < board.Columns(); ++column) {
    tiles += board.TileAt({column, row}) ? 1 : 0;
  }
  return tiles;
}

// How good a shot up the column looks: what it would touch where it lands, and the room left.
int ScoreOf(const Board& board, int column, int number, TileType type, bool novice) {
  const std::optional<int> row = board.LandingRow(column);
  if (!row) {
    if (novice) return kRefused;
    const std::optional<Square> lowest = board.LowestTile(column);
    // A full column takes a shot only if its lowest tile merges with it, so rockets, covered tiles
    // and unequal numbers are refused.
    if (!lowest || type != TileType::Basic || board.IsCovered(*lowest)) return kRefused;
    const Tile& tile = *board.TileAt(*lowest);
    return CanMerge(number, tile) ? kFullColumnBonus + tile.number : kRefused;
  }
  if (type != TileType::Basic) {
    if (novice) return board.Rows() - *row;
    // A vertical rocket counts the rows above its landing place and a horizontal one the tiles in
    // its row; any other special type adds up both.
    const int up = type != TileType::RocketHorizontal ? *row : 0;
    const int across = type != TileType::RocketVertical ? TilesInRow(board, *row) : 0;
    return up + across;
  }
  int score = board.Rows() - *row;
  // Above, left and right. In 8 rows, landing in row 2 beside two equal 3s gives 6 + 103 + 103 =
  // 212, or 206 for the novice.
  for (const Square step : {Square{0, -1}, Square{-1, 0}, Square{1, 0}}) {
    const Square next{column + step.column, *row + step.row};
    const Tile* tile = board.HasCell(next) ? board.TileAt(next) : nullptr;
    if (!tile || board.IsCovered(next)) continue;
    if (CanMerge(number, *tile)) score += kMergeBonus + (novice ? 0 : tile->number);
    if (tile->IsCamera() && !novice) score += kCameraBonus;
  }
  return score;
}

}  // namespace

std::optional<Gesture> MergeShooterBot::NextMove(GameRoot& game, Random& random) {
  const Ref<VuzizUdezuzo_LevelManager> level = game.Find<VuzizUdezuzo_LevelManager>();
  // The shooter is empty between shots, so there may be nothing to read yet.
  if (!level || !level->touchManager->AcceptsInput() || !level->shooterView) return std::nullopt;
  const Board& board = level->game.board();
  const int number = level->shooterView->getCurrentNum();
  const TileType type = level->shooterView->TileType();

  std::optional<int> best;
  int bestScore = 0;
  for (int column = 0; column < board.Columns(); ++column) {
    if (!level->tutorials->AllowsColumn(column)) continue;
    const int score =
        ScoreOf(board, column, number, type, _skill == BotSkill::Novice) + random.Range(0, 3);
    // The first allowed column is taken whatever its score, so no move comes back only when the
    // tutorial allows no column.
    if (!best || score > bestScore) {
      best = column;
      bestScore = score;
    }
  }
  if (!best) return std::nullopt;
  return Gesture{level->view->GlobalPositionOf({*best, board.Rows() - 1})};
}

}  // namespace mm::merge_shooter
