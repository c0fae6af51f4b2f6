#include "games/block_placement/bot.h"

#include <algorithm>

#include "games/block_placement/level_manager.h"
#include "games/block_placement/template/mode_settings.h"
#include "games/block_placement/views/block_shape.h"
#include "games/block_placement/views/board_view.h"
#include "games/common/game_root.h"
#include "platform/random.h"

namespace mm::block_placement {
namespace {

using Orvane::Board;
using Orvane::Shape;

constexpr int kGoalWeight = 100;
constexpr int kLineWeight = 40;

struct Choice {
  int slot = 0;
  std::vector<Cell> cells;
  int score = 0;
};

// Sides of the piece's cells that touch a block or the edge: a snug place leaves no holes.
int Snugness(const Board& board, const std::vector<Cell>& cells) {
  int touching = 0;
  for (const Cell cell : cells) {
    for (const Cell step : kSideSteps) {
      const Cell next = cell + step;
      const bool inside = board.Contains(next);
      if (!inside || (board.At(next).isFilled && std::ranges::find(cells, next) == cells.end())) {
        ++touching;
      }
    }
  }
  return touching;
}

int Score(const Orvane::GamePlay& rules, const std::vector<Cell>& cells) {
  const Board& board = rules.board();
  const Orvane::CompletedLines lines = board.LinesCompletedBy(cells);
  int goals = 0;
  for (const Cell cell : board.CellsOf(lines)) {
    const Orvane::Block& block = board.At(cell);
    const bool wanted =
        block.star_enabled
            ? std::ranges::any_of(
                  rules.goals().stars,
                  [&](auto goal) { return goal.index == block.star_index && goal.amount > 0; })
            : rules.goals().regular > 0;
    goals += wanted ? 1 : 0;
  }
  return goals * kGoalWeight + lines.Count() * kLineWeight + Snugness(board, cells);
}

std::optional<Choice> Best(const RarizOrud_LevelManager& level, Random& random) {
  std::optional<Choice> best;
  const Board& board = level.Rules().board();
  for (int slot = 0; slot < RarizOrud_LevelManager::kSlots; ++slot) {
    const Ref<BlockShape>& shape = level.Slot(slot).blockShape;
    if (!shape || !shape->IsActiveSelf() || shape->IsTweening()) continue;
    if (level.TutorialStep() > 0 && !Orvane::CanBeMoved(level.TutorialStepSlot(), shape->slot)) {
      continue;
    }
    for (int row = 0; row < board.Side(); ++row) {
      for (int column = 0; column < board.Side(); ++column) {
        if (!Orvane::FitsAt(board, shape->shape, {column, row})) continue;
        const std::vector<Cell> cells = shape->shape.CellsAt({column, row});
        if (!level.IsTutorialPlace(cells)) continue;
        const int score = Score(level.Rules(), cells) * 4 + random.Range(0, 4);
        if (!best || score > best->score) best = Choice{slot, cells, score};
      }
    }
  }
  return best;
}

}  // namespace

std::optional<Gesture> BlockPlacementBot::NextMove(GameRoot& game, Random& random) {
  const Ref<RarizOrud_LevelManager> level = game.Find<RarizOrud_LevelManager>();
  if (!level || !level->AcceptsPieces()) return std::nullopt;
  const std::optional<Choice> choice = Best(*level, random);
  if (!choice) return std::nullopt;

  const ShapeContainer& slot = level->Slot(choice->slot);
  Vec2 target{0};
  for (const Cell cell : choice->cells)
    target += level->Board().GlobalCentreOf(cell) / static_cast<float>(choice->cells.size());
  const float lift =
      Orvane::kMode9X9.shapeDragPositionOffset * Orvane::kWorldUnit * slot.GlobalScale().y;
  const Vec2 start = slot.GlobalPosition();
  const Vec2 end = target - Vec2(0, lift);
  return Gesture{start, (start + end) / 2.f, end, end};
}

}  // namespace mm::block_placement
