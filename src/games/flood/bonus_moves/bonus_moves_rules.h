#pragma once

#include <functional>

#include "games/flood/rules/level_rules.h"

namespace mm::flood {

// What the bonus moves' views play.
class BonusMovesEffects {
 public:
  virtual ~BonusMovesEffects() = default;
  // Whether the tile has a token; a tile without one keeps its moves.
  virtual bool HasToken(const TilePlayerData& tile) const = 0;
  // The token's collection and flight to the counter. `counting` starts the count once the token
  // has arrived; the view then calls `CountOne` for each move, its own delay apart.
  virtual void PlayCollected(const TilePlayerData& tile, int moves,
                             std::function<void()> counting) = 0;
};

// The rules of bonus moves: a tile's token adds its moves when the shape takes it in. The level
// has them at once; when the token reaches the counter they are taken back and counted in one by
// one, and the loss counts those still to come.
class BonusMovesRules : public FloodFeature {
 public:
  BonusMovesRules(LevelRules& rules, BonusMovesEffects& effects)
      : _rules(rules), _effects(effects) {}

  void OnTileAddedToShape(TilePlayerData& tile) override;
  int PendingMoves() const override { return _pendingMoves; }

  // Counts one of the moves of a counting under way onto the counter.
  void CountOne();
  // Collections whose counting has not ended; input waits for them.
  int CountingsUnderWay() const { return _countingsUnderWay; }

 private:
  bool TryToAddBonusMoves(TilePlayerData& tile);

  LevelRules& _rules;
  BonusMovesEffects& _effects;
  int _pendingMoves = 0;
  int _countingsUnderWay = 0;
  // Moves still to count, per counting under way, oldest first.
  std::vector<int> _countings;
};

}  // namespace mm::flood
