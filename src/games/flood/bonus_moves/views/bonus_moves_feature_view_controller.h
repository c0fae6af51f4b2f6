#pragma once

#include <map>
#include <memory>

#include "games/flood/bonus_moves/bonus_moves_rules.h"
#include "games/flood/bonus_moves/views/bonus_moves_feature_view.h"
#include "games/flood/common/feature_view_base.h"

namespace mm::flood {

class BonusMovesModifierView;

// Bonus moves on the board. A token that the shape takes in pops, its moves show in the middle of
// the board, and a token flies to the moves counter, which counts them in one by one; the player
// waits until the last counting has ended.
class BonusMovesFeatureViewController
    : public FeatureViewBase<BonusMovesFeatureViewController, BonusMovesFeatureView>,
      public BonusMovesEffects {
 public:
  void LoadView() override;
  void SetSorting(SortingLayer layer, int order,
                  const std::vector<Cell>* onlyForTiles = nullptr) override;

  void OnTileAddedToShape(TilePlayerData& tile) override { _rules->OnTileAddedToShape(tile); }
  int PendingMoves() const override { return _rules->PendingMoves(); }

  bool HasToken(const TilePlayerData& tile) const override;
  void PlayCollected(const TilePlayerData& tile, int moves,
                     std::function<void()> counting) override;

 private:
  void OnBound() override;
  void Update() override;
  Task<> Collect(const TilePlayerData* tile, int moves, std::function<void()> counting);
  void ShowText(int moves);
  Task<> Fly(Vec2 from, int moves, std::function<void()> counting);
  Task<> Count(int moves, float initialDelay, float delay);
  Node* FlyingEffectTarget() const;

  std::unique_ptr<BonusMovesRules> _rules;
  std::map<const TilePlayerData*, Ref<BonusMovesModifierView>> _bonusMovesViews;
  InputHolds::Hold _hold;
};

}  // namespace mm::flood
