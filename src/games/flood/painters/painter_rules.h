#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "games/flood/rules/level_rules.h"
#include "platform/random.h"

namespace mm::flood {

// What the painters' views play.
class PainterEffects {
 public:
  virtual ~PainterEffects() = default;
  // Whether the painter on the cell shows its icon; an effect starts only from one.
  virtual bool HasIcon(Cell position) const = 0;
  // A turn made a painter: its combo text and its icon.
  virtual void PainterMade(const TilePlayerData& tile, int countAdded) = 0;
  // The painter's sweep. The view calls `started` once, `entered` for each cell it crosses, even
  // several in one frame, and `finished` at its end. False when no effect could be made.
  virtual bool RunEffect(const TilePlayerData& tile, std::string_view subtype,
                         std::function<void()> started, std::function<void(Cell)> entered,
                         std::function<void()> finished) = 0;
};

// A painter's line through its tile: where the sweep ends on each side, and the runs of free tiles
// on it, each in the order the sweep reaches them.
struct PainterLine {
  // The upper or left end, and the lower or right one.
  Cell first;
  Cell second;
  std::vector<std::vector<Cell>> runs;
};

// The rules of painters: a painter that the shape takes in sweeps its line, its row and column or
// its neighbours, and every free tile it crosses takes the shape's colour and joins. A turn that
// takes in six tiles or more makes a painter on a free tile. The loss waits for the sweeps.
class PainterRules : public FloodFeature {
 public:
  static constexpr int kFewestTilesForAPainter = 6;

  PainterRules(LevelRules& rules, PainterEffects& effects, Random& random)
      : _rules(rules), _effects(effects), _random(random) {}

  void OnTileAddedToShape(TilePlayerData& tile) override;
  void AfterTurnProcessing(const TurnOutcome& turn) override;
  int EffectsHoldingLoss() const override { return _effectorCounter; }
  int EffectorCounter() const { return _effectorCounter; }

  // Where the next painters go, before any random choice.
  void AddNextSpawnPosition(Cell position) { _nextSpawnPositions.push_back(position); }
  // The subtype that a turn of that many tiles makes.
  static std::string_view SubtypeFor(int countAdded);

  // The sweeps of a column and of a row from a painter at `start`.
  PainterLine VerticalLine(Cell start) const;
  PainterLine HorizontalLine(Cell start) const;

 private:
  TilePlayerData* SpawnTile();
  void Enter(Cell position, int color);
  bool TakesPart(Cell position) const;
  void CloseRuns(Cell start, Cell step, int steps, std::vector<std::vector<Cell>>& runs) const;

  LevelRules& _rules;
  PainterEffects& _effects;
  Random& _random;
  std::deque<Cell> _nextSpawnPositions;
  int _effectorCounter = 0;
};

}  // namespace mm::flood
