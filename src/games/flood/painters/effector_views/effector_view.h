#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/easing.h"
#include "games/common/input_holds.h"
#include "games/flood/common/subview.h"
#include "games/flood/painters/sweep_path.h"

namespace mm::flood {

class SoundController;
struct TileBundleData;

// What a painter's effect asks of the painter feature while it sweeps.
class PainterSweeps {
 public:
  virtual ~PainterSweeps() = default;
  // The ends of the painter's column or row; its runs of free tiles become floods of their own.
  virtual PainterLine AppendVerticalLineByFloodingGroup(Cell start) = 0;
  virtual PainterLine AppendHorizontalLineByFloodingGroup(Cell start) = 0;
  // The tiles around the painter, in the level's order.
  virtual std::vector<Cell> BucketTargets(Cell start) const = 0;
  // A point between cells, in the board's space.
  virtual Vec2 BoardPosition(Vec2 cell) const = 0;
  virtual InputHolds::Hold HoldInput() const = 0;
  virtual SoundController& Sounds() const = 0;
};

// What the effect tells the feature: it started, it crossed a cell, it ended.
struct EffectorActions {
  std::function<void()> onStart;
  std::function<void(Cell)> onTileEnter;
  std::function<void()> onFinish;
};

// The effect of a painter that the shape took in: it moves over the board and reports each cell
// it crosses. It stands at the painter's cell.
class EffectorView : public Subview {
 public:
  static constexpr const char* kIntro = "Intro";
  static constexpr const char* kOutro = "Outro";

  EffectorView(PainterSweeps& sweeps, Vec2 tileSize) : _sweeps(sweeps), _tileSize(tileSize) {}

  // The colour of the painter's tile, in which it paints.
  virtual void Setup(const TileBundleData* /*entry*/) {}
  // Starts at once and runs over the frames that follow.
  virtual void RunSequence(Cell /*start*/, EffectorActions /*actions*/) {}

 protected:
  // One straight flight of a mover in cell coordinates. A flight lasts its distance at the
  // speed, for flights loop their state; every cell whose middle it reaches is reported, however
  // long the frame.
  struct Flight {
    Node* mover;
    Animator* animator;
    SweepLeg leg;
    float speed;
    Ease ease;
  };
  Task<> Fly(Flight flight, std::function<void(Cell)> onTileEnter);

  PainterSweeps& Sweeps() const { return _sweeps; }
  Vec2 TileSize() const { return _tileSize; }
  // The mover's place in this view for a point in cells.
  Vec2 LocalPosition(Vec2 cell) const;

  static void Call(const std::function<void()>& action) {
    if (action) action();
  }

 private:
  PainterSweeps& _sweeps;
  Vec2 _tileSize;
};

// Flights of a mover at this many cells a second.
inline constexpr float kSweepSpeed = 7;

}  // namespace mm::flood
