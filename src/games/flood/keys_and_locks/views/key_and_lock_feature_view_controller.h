#pragma once

#include <map>
#include <memory>

#include "games/flood/common/feature_view_base.h"
#include "games/flood/keys_and_locks/key_lock_rules.h"
#include "games/flood/keys_and_locks/views/key_and_lock_feature_view.h"

namespace mm::flood {

class KeyEffectView;
class LockEffectView;

// Keys and locks on the board: a key that the shape takes in flies to the lock it lowers, and the
// lock opens a step, or falls apart when no key is left to give. The player waits until every key
// has arrived and every lock has played.
class KeyAndLockFeatureViewController
    : public FeatureViewBase<KeyAndLockFeatureViewController, KeyAndLockFeatureView> {
 public:
  void LoadView() override;
  void SetSorting(SortingLayer layer, int order,
                  const std::vector<Cell>* onlyForTiles = nullptr) override;

  void OnTileAddedToShape(TilePlayerData& tile) override { _rules->OnTileAddedToShape(tile); }
  void AfterTurnProcessing(const TurnOutcome& turn) override { _rules->AfterTurnProcessing(turn); }

  bool HasKeyView(Cell position) const { return _keyViews.contains(position); }
  LockEffectView* LockViewAt(Cell position) const;
  // Keys and locks whose animations have not ended.
  bool IsAnimating() const { return !_keyAnimsInProgress.empty() || !_lockAnimsInProgress.empty(); }

 private:
  void OnBound() override;
  void Update() override;
  void CreateViews();
  void TryToCreateKeyView(const TilePlayerData& tile);
  void TryToCreateLockView(const TilePlayerData& tile);
  Vec2 CalculateShapeCenterPosition(const std::vector<Cell>& shape) const;
  void VisualizeUnlock(Cell keyTile, const UnlockResult& result);
  Task<> FlyKey(Cell keyTile, UnlockResult result);
  Task<> PlayLockAnimation(Ref<LockEffectView> lock, UnlockResult result);

  std::unique_ptr<KeyLockRules> _rules;
  std::map<Cell, Ref<LockEffectView>> _lockViews;
  std::map<Cell, Ref<KeyEffectView>> _keyViews;
  std::map<const LockEffectView*, int> _keyAnimsInProgress;
  std::map<const LockEffectView*, int> _lockAnimsInProgress;
  InputHolds::Hold _hold;
};

}  // namespace mm::flood
