#include "games/matching/tile_match/bot.h"

#include <algorithm>
#include <map>

#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/matching/tile_match/game_scene.h"
#include "games/matching/tile_match/level_master.h"
#include "games/matching/tile_match/views/tile_view.h"
#include "platform/random.h"

namespace mm::tile_match {
namespace {

constexpr int kMatch = 3;
constexpr int kUnknown = -1;
// Beats any other reason but a three, and more so as the bomb runs down.
constexpr float kBombUrgency = 80;
constexpr float kCrowding = 12;
constexpr float kFreeing = 4;

// The icon that the player sees on a tile.
int SeenIcon(const PlayTile& tile) { return tile.isMystery ? kUnknown : tile.tileIndex; }

// The tiles that lie under this one and under no other.
int FreedBy(const TileBoard& board, int id) {
  int freed = 0;
  for (const int other : board.OnBoard()) {
    if (board.Covers().CoverCount(other) != 1) continue;
    const std::vector<int> covers = board.Covers().CoversOf(other);
    if (covers.size() == 1 && covers.front() == id) ++freed;
  }
  return freed;
}

struct Choice {
  int id = -1;
  float score = -1e9f;
};

}  // namespace

std::optional<Gesture> TileMatchBot::NextMove(GameRoot& game, Random& random) {
  const auto& root = static_cast<GameScene&>(game);
  if (!root.levelMaster) return std::nullopt;
  const ZedorOraru_LevelMaster& level = *root.levelMaster;
  // The board waits for the tutorial's bubble to be closed.
  if (game.IsLessonHeld()) return CloseLesson(game);
  if (!game.Lifecycle().AcceptsInput() || level.IsBusy()) return std::nullopt;
  const TileBoard& board = *level.board;

  std::map<int, int> inBar, free;
  for (const int id : board.Bar().tiles())
    ++inBar[board.Tile(id).tileIndex];
  std::vector<int> takeable;
  for (const int id : board.OnBoard()) {
    if (!board.CanTake(id) || !level.ViewOf(id).canClick) continue;
    takeable.push_back(id);
    ++free[SeenIcon(board.Tile(id))];
  }
  if (takeable.empty()) return std::nullopt;

  // The icons of the bombs that count down, with the fewest taps left: a bomb goes only with its
  // three.
  std::map<int, int> bombs;
  for (int id = 0; id < board.TileCount(); ++id) {
    const PlayTile& tile = board.Tile(id);
    const bool counts = board.Bar().Holds(id) || board.IsActive(id);
    if (!counts || tile.bombAmount <= 0 || SeenIcon(tile) == kUnknown) continue;
    const auto [at, isNew] = bombs.emplace(tile.tileIndex, tile.bombAmount);
    if (!isNew) at->second = std::min(at->second, tile.bombAmount);
  }

  const bool expert = _skill == BotSkill::Expert;
  const int room = board.Bar().slotCount() - board.Bar().size();
  Choice best;
  for (const int id : takeable) {
    const int icon = SeenIcon(board.Tile(id));
    const int held = icon == kUnknown ? 0 : inBar[icon];
    const bool completes = held + 1 >= kMatch;
    const bool completable = icon != kUnknown && held + free[icon] >= kMatch;
    float score = 0;
    if (completes) {
      score = 100;
    } else if (completable) {
      score = 50 + 10 * held;
    } else if (icon != kUnknown) {
      score = 10 * held + free[icon];
    } else {
      score = 5;
    }
    const auto bomb = bombs.find(icon);
    if (expert && completable && bomb != bombs.end()) score += kBombUrgency - bomb->second;
    // A tile that waits in the bar for others is worse the fuller the bar is, and better the more
    // tiles it frees.
    if (expert && !completes && !completable) {
      score += kFreeing * static_cast<float>(FreedBy(board, id)) - kCrowding * board.Bar().size();
    }
    // The last slot is kept for a tile that completes a three.
    if (room <= 1 && held + 1 < kMatch) score -= 200;
    score += 0.5f * board.Tile(id).layer + random.Range(0.f, 0.1f);
    if (score > best.score) best = {id, score};
  }
  return Gesture{level.GlobalPositionOf(best.id)};
}

}  // namespace mm::tile_match
