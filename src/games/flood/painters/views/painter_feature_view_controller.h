#pragma once

#include <map>
#include <memory>

#include "games/flood/common/feature_view_base.h"
#include "games/flood/painters/effector_views/effector_view.h"
#include "games/flood/painters/painter_rules.h"
#include "games/flood/painters/views/painter_feature_view.h"

namespace mm::flood {

class CommonModifierView;

// Painters on the board. A painter that the shape takes in sweeps its line, its row and column, or
// its neighbours, and each free tile it crosses takes the shape's colour, joins it and floods from
// where the sweep entered. A turn of six tiles or more makes a painter and shows its word.
class PainterFeatureViewController
    : public FeatureViewBase<PainterFeatureViewController, PainterFeatureView>,
      public PainterEffects,
      public PainterSweeps {
 public:
  void LoadView() override;
  void SetSorting(SortingLayer layer, int order,
                  const std::vector<Cell>* onlyForTiles = nullptr) override;

  void OnTileAddedToShape(TilePlayerData& tile) override { _rules->OnTileAddedToShape(tile); }
  void AfterTurnProcessing(const TurnOutcome& turn) override { _rules->AfterTurnProcessing(turn); }
  void OnUndo() override;
  int EffectsHoldingLoss() const override { return _rules->EffectsHoldingLoss(); }
  // Painter effects under way; the shape keeps flooding meanwhile.
  int EffectorCounter() const { return _rules ? _rules->EffectorCounter() : 0; }
  void AddNextSpawnPosition(Cell position) { _rules->AddNextSpawnPosition(position); }

  bool HasIcon(Cell position) const override;
  void PainterMade(const TilePlayerData& tile, int countAdded) override;
  bool RunEffect(const TilePlayerData& tile, std::string_view subtype,
                 std::function<void()> started, std::function<void(Cell)> entered,
                 std::function<void()> finished) override;

  PainterLine AppendVerticalLineByFloodingGroup(Cell start) override;
  PainterLine AppendHorizontalLineByFloodingGroup(Cell start) override;
  std::vector<Cell> BucketTargets(Cell start) const override;
  Vec2 BoardPosition(Vec2 cell) const override { return TileLocalPosition(cell); }
  InputHolds::Hold HoldInput() const override { return Context().holdInput(); }
  SoundController& Sounds() const override { return Context().sounds; }

 private:
  void OnBound() override;
  void CreateViews();
  void TryToCreateModifierView(const TilePlayerData& tile);
  void RegisterRuns(const PainterLine& line);
  void Enter(Cell position, const std::function<void(Cell)>& entered);
  void Finish(Cell position, const std::function<void()>& finished);

  std::unique_ptr<PainterRules> _rules;
  std::map<Cell, Ref<CommonModifierView>> _modifierViews;
  std::map<Cell, Ref<EffectorView>> _effectorViews;
};

}  // namespace mm::flood
