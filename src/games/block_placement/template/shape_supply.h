#pragma once

#include <deque>
#include <random>
#include <vector>

#include "games/block_placement/template/shape.h"

namespace mm::block_placement::Orvane {

// A piece as it is offered: which standard shape, turned by 90° × `rotation` about the view axis.
struct OfferedShape {
  int shapeIndex = 0;
  int rotation = 0;
  Shape shape;
};

// The pool of shapes for a level and the queue of pieces to come. A new queue starts with pieces
// that fit: each of its first three that fits nowhere gives way to a small fall-back, which stays
// in the pool.
class BlockShapesController {
 public:
  // `rotationRandom` is the level's seeded generator; the queue shuffle is left unseeded.
  BlockShapesController(int level, bool tutorialActive, std::mt19937 rotationRandom,
                        std::mt19937 shuffleRandom = std::mt19937(std::random_device{}()));

  const std::vector<int>& pool() const { return pool_; }
  // Once the tutorial is over, pieces come turned at random and the queue shuffled.
  void SetTutorialActive(bool active) { tutorialActive_ = active; }
  const std::deque<int>& queue() const { return queue_; }
  void PrepareUpcomingShapes(const Board& board, bool allowRotation);
  OfferedShape GetBlockShape(const Board& board, bool allowRotation);

 private:
  void PrepareShapePool();

  int level_;
  bool tutorialActive_;
  std::mt19937 rotationRandom_;
  std::mt19937 shuffleRandom_;
  std::vector<int> pool_;
  std::deque<int> queue_;
};

// The three pieces that open levels 1 to 4, in slot order; empty for other levels.
std::vector<int> OpeningShapes(int level);

}  // namespace mm::block_placement::Orvane
