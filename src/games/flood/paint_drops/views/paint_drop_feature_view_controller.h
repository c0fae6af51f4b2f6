#pragma once

#include <map>
#include <memory>

#include "games/flood/common/feature_view_base.h"
#include "games/flood/paint_drops/paint_drop_rules.h"
#include "games/flood/paint_drops/views/paint_drop_feature_view.h"

namespace mm::flood {

class PaintDropModifierView;
class PaintDropEffectView;

// Paint drops on the board. After each of the player's moves every free drop hops in an arc to
// another tile and splashes its new colour there; the player waits until every drop has landed.
class PaintDropFeatureViewController
    : public FeatureViewBase<PaintDropFeatureViewController, PaintDropFeatureView>,
      public PaintDropEffects {
 public:
  void LoadView() override;
  void SetSorting(SortingLayer layer, int order,
                  const std::vector<Cell>* onlyForTiles = nullptr) override;

  void OnTileAddedToShape(TilePlayerData& tile) override { _rules->OnTileAddedToShape(tile); }
  void AfterTurnProcessing(const TurnOutcome& turn) override { _rules->AfterTurnProcessing(turn); }
  void OnUndo() override;

  bool HasDropView(const TilePlayerData& tile) const override;
  void DropEnded(const TilePlayerData& tile) override;
  void PlayHop(const TilePlayerData& from, const TilePlayerData& to,
               std::function<void()> landed) override;

  int FlyingDrops() const { return _animCountStarted; }

 private:
  // One drop on its way.
  struct PaintDropMove {
    Ref<PaintDropModifierView> ModifierView;
    Ref<PaintDropEffectView> EffectView;
    Cell Target;
    Vec2 LastPoint{0};
  };

  void OnBound() override;
  void Update() override;
  void CreateViews();
  Task<> Fly(PaintDropMove move, std::function<void()> landed);
  Task<> Recolor(PaintDropMove move, float delay, std::function<void()> landed);
  static void Face(PaintDropMove& move, Vec2 towards);

  std::unique_ptr<PaintDropRules> _rules;
  std::map<const TilePlayerData*, Ref<PaintDropModifierView>> _paintDropViews;
  int _animCountStarted = 0;
  InputHolds::Hold _hold;
};

}  // namespace mm::flood
