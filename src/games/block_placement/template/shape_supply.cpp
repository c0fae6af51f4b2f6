#include "games/block_placement/template/shape_supply.h"

#include <algorithm>
#include <array>

namespace mm::block_placement::Orvane {
namespace {

constexpr int kSlots = 3;
constexpr int kQuarterTurns = 4;
// Levels that open with their own pieces in order; level 1 is the tutorial.
constexpr std::array kSkipIndexes{2, 3, 4};
constexpr std::array<std::array<int, kSlots>, 4> kOpeningShapes{{
    {0, 2, 3},
    {7, 2, 1},
    {3, 5, 0},
    {8, 0, 2},
}};
// The tutorial shows its pieces a quarter turn round.
constexpr int kTutorialRotation = 1;

bool Fits(const Board& board, int shapeIndex, bool allowRotation) {
  return CheckShapeCanbePlaced(board, StandardShapes()[static_cast<size_t>(shapeIndex)],
                               allowRotation);
}

}  // namespace

std::vector<int> OpeningShapes(int level) {
  if (level < 1 || level > static_cast<int>(kOpeningShapes.size())) return {};
  const auto& shapes = kOpeningShapes[static_cast<size_t>(level - 1)];
  return {shapes.begin(), shapes.end()};
}

BlockShapesController::BlockShapesController(int level, bool tutorialActive,
                                             std::mt19937 rotationRandom,
                                             std::mt19937 shuffleRandom)
    : level_(level),
      tutorialActive_(tutorialActive),
      rotationRandom_(rotationRandom),
      shuffleRandom_(shuffleRandom) {
  PrepareShapePool();
}

void BlockShapesController::PrepareShapePool() {
  pool_ = OpeningShapes(level_);
  for (int index = 0; index < static_cast<int>(StandardShapes().size()); ++index) {
    pool_.push_back(index);
  }
}

void BlockShapesController::PrepareUpcomingShapes(const Board& board, bool allowRotation) {
  if (tutorialActive_) {
    queue_.insert(queue_.end(), pool_.begin(), pool_.end());
    return;
  }
  if (std::ranges::find(kSkipIndexes, level_) != kSkipIndexes.end()) {
    std::vector<int> rest(pool_.begin() + kSlots, pool_.end());
    std::ranges::shuffle(rest, shuffleRandom_);
    queue_.insert(queue_.end(), pool_.begin(), pool_.begin() + kSlots);
    queue_.insert(queue_.end(), rest.begin(), rest.end());
    return;
  }
  std::deque<int> fallBacks;
  for (int index = kFirstFallBack; index < kFirstFallBack + kFallBackCount; ++index) {
    fallBacks.push_back(index);
  }
  std::ranges::shuffle(fallBacks, shuffleRandom_);
  std::ranges::shuffle(pool_, shuffleRandom_);
  for (int place = 0; place < kSlots && place < static_cast<int>(pool_.size()); ++place) {
    int& shape = pool_[static_cast<size_t>(place)];
    if (Fits(board, shape, allowRotation) || fallBacks.empty()) continue;
    shape = fallBacks.front();
    fallBacks.pop_front();
  }
  queue_.insert(queue_.end(), pool_.begin(), pool_.end());
}

OfferedShape BlockShapesController::GetBlockShape(const Board& board, bool allowRotation) {
  if (queue_.empty()) PrepareUpcomingShapes(board, allowRotation);
  const int index = queue_.front();
  queue_.pop_front();
  const int rotation =
      tutorialActive_ ? kTutorialRotation
                      : std::uniform_int_distribution<int>(0, kQuarterTurns - 1)(rotationRandom_);
  // A turn of +90° about the view axis is three of the shape's −90° turns.
  const Shape shape = StandardShapes()[static_cast<size_t>(index)].Rotated(-rotation);
  return {.shapeIndex = index, .rotation = rotation, .shape = shape};
}

}  // namespace mm::block_placement::Orvane
