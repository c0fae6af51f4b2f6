#pragma once

#include <functional>

#include "games/flood/rules/level_rules.h"

namespace mm::flood {

// What the portals' views play; each calls back when its moment comes.
class PortalEffects {
 public:
  virtual ~PortalEffects() = default;
  // Whether the portal at the cell has a view; a portal without one does nothing.
  virtual bool HasPortalView(Cell position) const = 0;
  // The reached portal's used animation; `done` when it has ended.
  virtual void PlayUsed(Cell position, std::function<void()> done) = 0;
  // A far portal's animation in the shape's colour: `opened` as it starts, `done` when it ends.
  virtual void PlayOtherSide(Cell position, int colorIndex, std::function<void()> opened,
                             std::function<void()> done) = 0;
};

// The rules of portals. Reaching one opens every other: each takes the shape's colour and joins
// it, flooding from itself. Portals are used once; a turn that opens them cannot be undone, and
// the loss waits until their effects have ended, since a far portal may still complete the board.
class PortalRules : public FloodFeature {
 public:
  PortalRules(LevelRules& rules, PortalEffects& effects) : _rules(rules), _effects(effects) {}

  void OnTileAddedToShape(TilePlayerData& tile) override;
  int EffectsHoldingLoss() const override { return _effectorCounter; }
  int EffectorCounter() const { return _effectorCounter; }

 private:
  void OpenFarSide(Cell position);
  void EffectEnded();

  LevelRules& _rules;
  PortalEffects& _effects;
  int _effectorCounter = 0;
};

}  // namespace mm::flood
