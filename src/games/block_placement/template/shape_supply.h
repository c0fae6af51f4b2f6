#pragma once

#include <deque>
#include <random>
#include <vector>

#include "games/block_placement/template/game_play_settings.h"
#include "games/block_placement/template/shape.h"

namespace mm::block_placement::Orvane {

// A shape of the pool: a standard one, or a row of the settings' advanced list.
struct ShapeTemplate {
  int shapeIndex = 0;
  bool isAdvanceShape = false;

  bool operator==(const ShapeTemplate&) const = default;
};

// A piece as it is offered: its template, turned by 90° × `rotation` about the view axis, and the
// tag that the cells it fills take.
struct OfferedShape {
  int shapeIndex = 0;
  bool isAdvanceShape = false;
  // The template's name, for an advanced shape; a standard one is known by its index.
  std::string name;
  std::string spriteTag;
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
  // The pool of a mode: the level's own and the standard shapes when the mode allows them, and
  // each advanced row as often as its spawn probability when it allows those.
  BlockShapesController(int level, bool tutorialActive, std::mt19937 rotationRandom,
                        std::mt19937 shuffleRandom, const GameModeSettings& mode,
                        std::vector<BlockShapeInfo> advancedShapes);

  const std::vector<ShapeTemplate>& pool() const { return pool_; }
  // Once the tutorial is over, pieces come turned at random and the queue shuffled.
  void SetTutorialActive(bool active) { tutorialActive_ = active; }
  const std::deque<ShapeTemplate>& queue() const { return queue_; }
  void PrepareUpcomingShapes(const Board& board, bool allowRotation);
  OfferedShape GetBlockShape(const Board& board, bool allowRotation);
  // The tiles of a template in its own turn.
  const Shape& TilesOf(ShapeTemplate shape) const;

  // Counts a placement; true when a counter bomb is due after it.
  bool CountPlacement(bool addBombs, int addBombAfterMoves);
  int totalShapesPlaced() const { return totalShapesPlaced_; }

 private:
  void PrepareShapePool(const GameModeSettings& mode);
  bool Fits(const Board& board, ShapeTemplate shape, bool allowRotation) const;

  int level_;
  bool tutorialActive_;
  std::mt19937 rotationRandom_;
  std::mt19937 shuffleRandom_;
  std::vector<BlockShapeInfo> advancedShapes_;
  std::vector<Shape> advancedTiles_;
  std::vector<ShapeTemplate> pool_;
  std::deque<ShapeTemplate> queue_;
  int totalShapesPlaced_ = 0;
};

// The three pieces that open levels 1 to 4, in slot order; empty for other levels.
std::vector<int> OpeningShapes(int level);

}  // namespace mm::block_placement::Orvane
