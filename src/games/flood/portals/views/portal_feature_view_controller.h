#pragma once

#include <map>
#include <memory>

#include "games/flood/common/feature_view_base.h"
#include "games/flood/portals/portal_rules.h"
#include "games/flood/portals/views/portal_feature_view.h"

namespace mm::flood {

class PortalModifierView;

// Portals on the board. The one that the shape reaches swirls away while the player waits; every
// other opens after its own delay in the shape's colour, joins the shape and floods from itself.
class PortalFeatureViewController
    : public FeatureViewBase<PortalFeatureViewController, PortalFeatureView>,
      public PortalEffects {
 public:
  void LoadView() override;
  void SetSorting(SortingLayer layer, int order,
                  const std::vector<Cell>* onlyForTiles = nullptr) override;

  void OnTileAddedToShape(TilePlayerData& tile) override { _rules->OnTileAddedToShape(tile); }
  int EffectsHoldingLoss() const override { return _rules->EffectsHoldingLoss(); }
  // Portal animations under way; the shape keeps flooding meanwhile.
  int EffectorCounter() const { return _rules ? _rules->EffectorCounter() : 0; }

  bool HasPortalView(Cell position) const override;
  void PlayUsed(Cell position, std::function<void()> done) override;
  void PlayOtherSide(Cell position, int colorIndex, std::function<void()> opened,
                     std::function<void()> done) override;

 private:
  void OnBound() override;
  Task<> Used(Cell position, std::function<void()> done);
  Task<> OtherSide(Cell position, std::function<void()> opened, std::function<void()> done);
  Color ColorOf(int colorIndex) const;
  void Forget(Cell position);

  std::unique_ptr<PortalRules> _rules;
  std::map<Cell, Ref<PortalModifierView>> _portalViews;
  InputHolds::Hold _hold;
};

}  // namespace mm::flood
