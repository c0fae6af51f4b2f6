#pragma once

#include <functional>
#include <set>

#include "games/flood/rules/level_rules.h"
#include "platform/random.h"

namespace mm::flood {

// What the drops' views play.
class PaintDropEffects {
 public:
  virtual ~PaintDropEffects() = default;
  // Whether a drop rests on the tile; a drop without a view is lost when it would hop.
  virtual bool HasDropView(const TilePlayerData& tile) const = 0;
  // The shape took the drop's tile in.
  virtual void DropEnded(const TilePlayerData& tile) = 0;
  // A hop from one tile to another; `landed` when the target is to be repainted.
  virtual void PlayHop(const TilePlayerData& from, const TilePlayerData& to,
                       std::function<void()> landed) = 0;
};

// The rules of paint drops: after each of the player's moves every drop that no lock holds hops
// to a random tile and paints it a colour that is neither the shape's nor its own; a tile of the
// shape that it hits leaves the shape. The shape taking a drop's tile in ends the drop.
class PaintDropRules : public FloodFeature {
 public:
  PaintDropRules(LevelRules& rules, PaintDropEffects& effects, Random& random)
      : _rules(rules), _effects(effects), _random(random) {}

  // Notes the colours on the board, from which drops paint; at the start and after an undo.
  void GatherLegalColors();

  void OnTileAddedToShape(TilePlayerData& tile) override;
  void AfterTurnProcessing(const TurnOutcome& turn) override;
  void OnUndo() override { GatherLegalColors(); }

 private:
  std::vector<TilePlayerData*> ChooseTargets(int count, const TurnOutcome& turn);
  void UpdateTileColor(TilePlayerData& target, int shapeColor);

  LevelRules& _rules;
  PaintDropEffects& _effects;
  Random& _random;
  std::set<int> _legalColors;
};

}  // namespace mm::flood
