/*
 * Ties the rules of keys and locks to what the board shows. OnBound makes the rules and hands them
 * a callback that starts a key's flight, so it has to come before the tile and turn hooks, which
 * use `_rules` unchecked. LoadView makes one view for a key tile and one for a whole lock, stored
 * under all of the lock's cells. FlyKey and PlayLockAnimation then run over many frames and count
 * themselves in two maps, and Update gives the input back once both maps are empty.
 */
#include "games/flood/keys_and_locks/views/key_and_lock_feature_view_controller.h"

#include "core/settings/consts.h"
#include "engine/core/app.h"
#include "games/flood/board/sorting_order.h"
#include "games/flood/keys_and_locks/views/key_effect_view.h"
#include "games/flood/keys_and_locks/views/lock_effect_view.h"
#include "home/audio/haptics_manager.h"
#include "platform/log.h"

namespace mm::flood {
namespace {

constexpr const char* kOpenLockSound = "OpenLock";
constexpr const char* kStepDown = "2-1";
constexpr const char* kLastStep = "1-0";
constexpr const char* kBothSteps = "2-0";
// A lock of more keys than this has no view; it works in the rules alone.
constexpr int kMostKeysShown = 2;

const LockModifierPlayerData* FirstLock(const TilePlayerData& tile) {
  return tile.GetFirstModifierOfType<LockModifierPlayerData>();
}

}  // namespace

void KeyAndLockFeatureViewController::OnBound() {
  // The rules are owned by this controller, so the `this` that both callbacks capture outlives
  // them.
  _rules = std::make_unique<KeyLockRules>(
      Rules().PlayerData(), Context().random, [this] { Rules().ClearUndoHistory(); },
      [this](const TilePlayerData& key, const UnlockResult& result) {
        VisualizeUnlock(key.Position, result);
      });
}

void KeyAndLockFeatureViewController::LoadView() {
  CreateViews();
  SetViewVisible(true);
}

void KeyAndLockFeatureViewController::CreateViews() {
  const LevelPlayerData& level = Rules().PlayerData();
  for (int x = 0; x < level.GridSize.x; ++x) {
    for (int y = 0; y < level.GridSize.y; ++y) {
      const TilePlayerData* tile = level.GetTile({x, y});
      if (!tile) continue;
      TryToCreateKeyView(*tile);
      TryToCreateLockView(*tile);
    }
  }
}

void KeyAndLockFeatureViewController::TryToCreateKeyView(const TilePlayerData& tile) {
  // A tile that already has its key view is passed over, so creating the views again makes no
  // doubles.
  if (!tile.HasKeyModifier() || _keyViews.contains(tile.Position)) return;
  KeyEffectView& key = GetView()->CreateKeyEffectView(TileLocalPosition(tile.Position),
                                                      TileLocalScale(), TileSize());
  key.AnimatorPlay(KeyEffectView::kIdle);
  _keyViews[tile.Position] = &key;
}

void KeyAndLockFeatureViewController::TryToCreateLockView(const TilePlayerData& tile) {
  const LockModifierPlayerData* lock = FirstLock(tile);
  // The first cell of a lock that is reached makes the view for the whole lock, and its other
  // cells stop here because they are already in the map.
  if (!lock || lock->Value > kMostKeysShown || _lockViews.contains(tile.Position)) return;
  const std::vector<Cell> shape = KeyLockRules::TraverseShape(Rules().PlayerData(), tile.Position);
  const Vec2 center = CalculateShapeCenterPosition(shape);
  LockEffectView* view = GetView()->CreateLockEffectView(center, TileLocalScale(), TileSize(),
                                                         static_cast<int>(shape.size()));
  if (!view) {
    Console().Error("Not correct shape");
    return;
  }
  std::vector<Vec2> tiles;
  for (const Cell cell : shape) {
    // Offsets are counted in tiles from the middle, because SetTiles multiplies them by the tile
    // size again. Two tiles side by side without a gap give -0.5 and 0.5.
    tiles.push_back((TileLocalPosition(cell) - center) / (TileLocalScale() * TileSize()));
  }
  view->SetTiles(tiles);
  view->AnimatorPlay(lock->Value == 1 ? LockEffectView::kIdle1 : LockEffectView::kIdle2);
  for (const Cell cell : shape) {
    _lockViews[cell] = view;
  }
}

Vec2 KeyAndLockFeatureViewController::CalculateShapeCenterPosition(
    const std::vector<Cell>& shape) const {
  Vec2 sum{0};
  for (const Cell cell : shape) {
    sum += TileLocalPosition(cell);
  }
  // The mean of the tile positions; an empty shape gives zero instead of a division by zero.
  return shape.empty() ? sum : sum / static_cast<float>(shape.size());
}

LockEffectView* KeyAndLockFeatureViewController::LockViewAt(Cell position) const {
  const auto found = _lockViews.find(position);
  return found == _lockViews.end() ? nullptr : found->second.Get();
}

void KeyAndLockFeatureViewController::SetSorting(SortingLayer layer, int order,
                                                 const std::vector<Cell>* onlyForTiles) {
  for (const auto& [position, key] : _keyViews) {
    if (key && Listed(onlyForTiles, position))
      key->SetSorting(layer, order + SortingOrder::EffectorCommonSortingOrderMax);
  }
  // A lock of several tiles comes up once per cell with the same order, which does no harm.
  // Listing one of its cells is enough to move the whole lock.
  for (const auto& [position, lock] : _lockViews) {
    if (lock && Listed(onlyForTiles, position))
      lock->SetSorting(layer, order + SortingOrder::EffectorUniqueSortingOrderMax);
  }
}

void KeyAndLockFeatureViewController::VisualizeUnlock(Cell keyTile, const UnlockResult& result) {
  // The rules have lowered the lock by now. Where the key or the lock has no view, nothing is
  // played and the input is not held.
  if (!_keyViews.contains(keyTile) || result.Shape.empty() || !_lockViews.contains(result.Shape[0]))
    return;
  // Flights that overlap share one hold, which Update lets go after the last of them.
  if (!_hold.IsHeld()) _hold = Context().holdInput();
  FlyKey(keyTile, result);
}

Task<> KeyAndLockFeatureViewController::FlyKey(Cell keyTile, UnlockResult result) {
  Ref<KeyEffectView> key = _keyViews[keyTile];
  Ref<LockEffectView> lock = _lockViews[result.Shape[0]];
  if (!key) co_return;
  // With no lock view to fly to, the key vanishes at once and is not counted as animating.
  if (!lock) {
    key->Destroy();
    co_return;
  }
  // The lock may fall apart before this key lands, when another key opens it; its count is kept
  // under the lock it was taken for.
  const LockEffectView* entry = lock.Get();
  // Counted ahead of the first wait, so that IsAnimating covers the whole flight.
  ++_keyAnimsInProgress[entry];
  co_await WaitSeconds(key->AnimatorPlay(KeyEffectView::kStart));
  Animator& animator = *key->GetAnimator();
  // Stretches the spin to the flight: a clip of 0.4 s over a flight of 0.55 s plays at about 0.73
  // of its speed, which makes one full turn on the way.
  animator.SetSpeed(animator.Length(KeyEffectView::kFly) / key->KeyFlyDuration());
  animator.Play(KeyEffectView::kFly);
  key->BringToFront();
  co_await Animate(*key)
      .MoveToGlobal(lock->TargetPoint().GlobalPosition(), key->KeyFlyDuration())
      .SetEase(key->KeyFlyEaseType());
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  // The speed of the flight must not carry over to the finish clip.
  animator.SetSpeed(1);
  co_await WaitSeconds(key->AnimatorPlay(KeyEffectView::kFinish));
  _keyViews.erase(keyTile);
  key->Destroy();
  // This key leaves the count before the lock plays, since PlayLockAnimation takes an entry that
  // remains for another key on its way.
  if (--_keyAnimsInProgress[entry] <= 0) _keyAnimsInProgress.erase(entry);
  PlayLockAnimation(lock, result);
}

Task<> KeyAndLockFeatureViewController::PlayLockAnimation(Ref<LockEffectView> lock,
                                                          UnlockResult result) {
  // A key that lands while the lock is playing adds nothing: the key before it saw it coming and
  // chose the state that plays both steps.
  if (!lock || _lockAnimsInProgress.contains(lock.Get())) co_return;
  // Used as a map key and not dereferenced, so it still serves to clear the count after the view
  // is gone.
  const LockEffectView* entry = lock.Get();
  _lockAnimsInProgress[entry] = 1;
  // Tiles that needed fewer keys than the rest have left the lock since its padlock was made.
  const int tilesCount = lock->TilesCount();
  int valueLeft = result.LockValueLeft;
  std::string state =
      LockEffectView::OpeningState(tilesCount, valueLeft != 0 ? kStepDown : kLastStep);
  // Another key is still on its way: the lock plays both of its steps at once.
  if (_keyAnimsInProgress.contains(entry)) {
    // Treated as fully open, so that the view is removed after the wait. If the first key left 1
    // and the second is still flying, the lock plays "2-0" instead of "2-1".
    valueLeft = 0;
    state = LockEffectView::OpeningState(tilesCount, kBothSteps);
  }
  lock->AnimatorPlay(state);
  Context().sounds.PlaySound(kOpenLockSound);
  const char* waitedStep = result.LockValueLeft != 0 ? kStepDown : kLastStep;
  co_await WaitSeconds(
      lock->GetAnimator()->Length(LockEffectView::OpeningState(tilesCount, waitedStep)));
  // The view may have been destroyed during the wait, so the reference is tested again.
  if (lock) {
    if (valueLeft != 0) {
      lock->AnimatorPlay(LockEffectView::kIdle1);
    } else {
      // The cells let go of the view before it is destroyed, so LockViewAt and SetSorting no
      // longer find it there.
      for (const Cell cell : result.Shape) {
        _lockViews.erase(cell);
      }
      lock->Destroy();
    }
  }
  if (--_lockAnimsInProgress[entry] <= 0) _lockAnimsInProgress.erase(entry);
}

void KeyAndLockFeatureViewController::Update() {
  // FlyKey drops its count and calls PlayLockAnimation with no wait in between, so the hold spans
  // both the flight and the opening.
  if (_hold.IsHeld() && !IsAnimating()) _hold.Release();
}

}  // namespace mm::flood
