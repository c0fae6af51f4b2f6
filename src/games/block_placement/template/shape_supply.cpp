/*
 * Builds the pool of shapes for a level and deals pieces from a queue filled out of it. The
 * constructor fills the pool once; GetBlockShape takes the front of the queue, calls
 * PrepareUpcomingShapes when the queue has run empty, and turns the piece last. A refill takes one
 * of three ways: pool order during the tutorial, the first three entries ahead of a shuffled rest
 * on the levels in kSkipIndexes, or a full shuffle with fall-backs. Order and turn draw on
 * separate generators, so the shuffle does not disturb the sequence of turns.
 */
#include "games/block_placement/template/shape_supply.h"

#include <algorithm>
#include <array>

namespace mm::block_placement::Orvane {
namespace {

constexpr int kSlots = 3;
constexpr int kQuarterTurns = 4;
// Levels that open with their own pieces in order; level 1 is the tutorial.
constexpr std::array kSkipIndexes{2, 3, 4};
// One row per level, level 1 first. The numbers are indexes into StandardShapes(), since the pool
// entries made from them leave isAdvanceShape false.
constexpr std::array<std::array<int, kSlots>, 4> kOpeningShapes{{
    {0, 2, 3},
    {7, 2, 1},
    {3, 5, 0},
    {8, 0, 2},
}};
// The tutorial shows its pieces a quarter turn round.
constexpr int kTutorialRotation = 1;

}  // namespace

std::vector<int> OpeningShapes(int level) {
  // The range is checked before the subtraction below, because level 0 would turn into a huge
  // index. Level 4 reads row 3 and gives 8, 0, 2; level 5 gives an empty list.
  if (level < 1 || level > static_cast<int>(kOpeningShapes.size())) return {};
  const auto& shapes = kOpeningShapes[static_cast<size_t>(level - 1)];
  return {shapes.begin(), shapes.end()};
}

BlockShapesController::BlockShapesController(int level, bool tutorialActive,
                                             std::mt19937 rotationRandom,
                                             std::mt19937 shuffleRandom)
    : BlockShapesController(level, tutorialActive, rotationRandom, shuffleRandom, kMode9X9, {}) {}

BlockShapesController::BlockShapesController(int level, bool tutorialActive,
                                             std::mt19937 rotationRandom,
                                             std::mt19937 shuffleRandom,
                                             const GameModeSettings& mode,
                                             std::vector<BlockShapeInfo> advancedShapes)
    : level_(level),
      tutorialActive_(tutorialActive),
      rotationRandom_(rotationRandom),
      shuffleRandom_(shuffleRandom),
      advancedShapes_(std::move(advancedShapes)) {
  // Keeps advancedTiles_ parallel to advancedShapes_: one index serves both, so the rows must not
  // be reordered afterwards.
  for (const BlockShapeInfo& row : advancedShapes_)
    advancedTiles_.push_back(row.Tiles());
  PrepareShapePool(mode);
}

void BlockShapesController::PrepareShapePool(const GameModeSettings& mode) {
  if (mode.standardShapeAllowed) {
    for (const int index : OpeningShapes(level_))
      pool_.push_back({.shapeIndex = index});
    // An opening shape is also a standard one, so it is in the pool twice: level 2 holds 7, 2 and
    // 1 at the front and again in this run.
    for (int index = 0; index < static_cast<int>(StandardShapes().size()); ++index) {
      pool_.push_back({.shapeIndex = index});
    }
  }
  if (!mode.advancedShapeAllowed) return;
  for (int index = 0; index < static_cast<int>(advancedShapes_.size()); ++index) {
    // The copies are the weight: a row with 3 goes in three times, and one with 0 or less stays
    // out.
    const int copies = advancedShapes_[static_cast<size_t>(index)].spawnProbability;
    for (int copy = 0; copy < copies; ++copy)
      pool_.push_back({.shapeIndex = index, .isAdvanceShape = true});
  }
}

const Shape& BlockShapesController::TilesOf(ShapeTemplate shape) const {
  // An index means nothing without the flag: index 2 is one shape in the standard table and
  // another in the advanced rows.
  const size_t index = static_cast<size_t>(shape.shapeIndex);
  return shape.isAdvanceShape ? advancedTiles_[index] : StandardShapes()[index];
}

bool BlockShapesController::Fits(const Board& board, ShapeTemplate shape,
                                 bool allowRotation) const {
  return CheckShapeCanbePlaced(board, TilesOf(shape), allowRotation);
}

bool BlockShapesController::CountPlacement(bool addBombs, int addBombAfterMoves) {
  ++totalShapesPlaced_;
  // The count goes up even when bombs are off. The test for a positive interval comes before the
  // remainder, which would otherwise divide by zero. With an interval of 5 the result is true on
  // placements 5, 10 and 15.
  return addBombs && addBombAfterMoves > 0 && totalShapesPlaced_ % addBombAfterMoves == 0;
}

void BlockShapesController::PrepareUpcomingShapes(const Board& board, bool allowRotation) {
  if (tutorialActive_) {
    queue_.insert(queue_.end(), pool_.begin(), pool_.end());
    return;
  }
  if (std::ranges::find(kSkipIndexes, level_) != kSkipIndexes.end()) {
    // The opening ends after three entries, or at the end of a shorter pool.
    const auto opening = pool_.begin() + std::min<std::ptrdiff_t>(kSlots, std::ssize(pool_));
    // The shuffle works on a copy, so pool_ keeps its opening pieces in front for the next refill.
    std::vector<ShapeTemplate> rest(opening, pool_.end());
    std::ranges::shuffle(rest, shuffleRandom_);
    queue_.insert(queue_.end(), pool_.begin(), opening);
    queue_.insert(queue_.end(), rest.begin(), rest.end());
    return;
  }
  std::deque<ShapeTemplate> fallBacks;
  for (int index = kFirstFallBack; index < kFirstFallBack + kFallBackCount; ++index) {
    fallBacks.push_back({.shapeIndex = index});
  }
  // Both shuffles draw on the same generator, so swapping them would change the queue that a given
  // seed yields.
  std::ranges::shuffle(fallBacks, shuffleRandom_);
  std::ranges::shuffle(pool_, shuffleRandom_);
  for (int place = 0; place < kSlots && place < static_cast<int>(pool_.size()); ++place) {
    // A reference, so that a replacement is written into pool_ itself and goes into the queue with
    // the rest below.
    ShapeTemplate& shape = pool_[static_cast<size_t>(place)];
    // A piece that fits keeps its place, and so does one that comes up when the fall-backs are
    // used up.
    if (Fits(board, shape, allowRotation) || fallBacks.empty()) continue;
    shape = fallBacks.front();
    // Taken off the list, so that each fall-back entry fills at most one place.
    fallBacks.pop_front();
  }
  queue_.insert(queue_.end(), pool_.begin(), pool_.end());
}

OfferedShape BlockShapesController::GetBlockShape(const Board& board, bool allowRotation) {
  if (queue_.empty()) PrepareUpcomingShapes(board, allowRotation);
  const ShapeTemplate next = queue_.front();
  queue_.pop_front();
  // The tutorial draws nothing from rotationRandom_, so the seeded turns begin with the first
  // piece after it. The bounds of the distribution are inclusive, which gives 0 to 3. The flag is
  // read for each piece: pieces still queued when the tutorial ends keep their order but come
  // turned at random.
  const int rotation =
      tutorialActive_ ? kTutorialRotation
                      : std::uniform_int_distribution<int>(0, kQuarterTurns - 1)(rotationRandom_);
  // A turn of +90° about the view axis is three of the shape's −90° turns.
  const Shape shape = TilesOf(next).Rotated(-rotation);
  OfferedShape offered{.shapeIndex = next.shapeIndex,
                       .isAdvanceShape = next.isAdvanceShape,
                       .spriteTag = kStandardSpriteTag,
                       .rotation = rotation,
                       .shape = shape};
  if (next.isAdvanceShape) {
    const BlockShapeInfo& row = advancedShapes_[static_cast<size_t>(next.shapeIndex)];
    offered.name = row.name;
    offered.spriteTag = row.blockSpriteTag;
  }
  return offered;
}

}  // namespace mm::block_placement::Orvane
