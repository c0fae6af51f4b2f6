/*
 * Shows the paint drops and plays their hops for PaintDropRules, which it owns and serves as the
 * effects. Resting views are kept in a map by tile. In a hop the resting view is hidden while a
 * separate effect view flies, then it is moved to the target and shown again, and the rules are
 * told that the drop has landed. Input is held from the first hop until the count of running
 * flights is back to zero.
 */
#include "games/flood/paint_drops/views/paint_drop_feature_view_controller.h"

#include "core/settings/consts.h"
#include "games/flood/board/sorting_order.h"
#include "games/flood/paint_drops/drop_flight.h"
#include "games/flood/paint_drops/views/paint_drop_views.h"
#include "home/audio/haptics_manager.h"

namespace mm::flood {
namespace {

constexpr const char* kPaintDropHitSound = "PaintDropHit";

}  // namespace

void PaintDropFeatureViewController::OnBound() {
  _rules = std::make_unique<PaintDropRules>(Rules(), *this, Context().random);
}

void PaintDropFeatureViewController::LoadView() {
  CreateViews();
  SetViewVisible(true);
}

void PaintDropFeatureViewController::CreateViews() {
  // Views from an earlier call are destroyed first, so calling this again after an undo leaves no
  // doubles.
  for (const auto& [tile, view] : _paintDropViews) {
    if (view) view->Destroy();
  }
  _paintDropViews.clear();
  _rules->GatherLegalColors();
  LevelPlayerData& level = Rules().PlayerData();
  for (int x = 0; x < level.GridSize.x; ++x) {
    for (int y = 0; y < level.GridSize.y; ++y) {
      const TilePlayerData* tile = level.GetTile({x, y});
      if (!tile || !tile->HasPaintDropModifier() || _paintDropViews.contains(tile)) continue;
      _paintDropViews[tile] = &GetView()->CreatePaintDropView(TileLocalPosition(tile->Position),
                                                              TileLocalScale(), TileSize());
    }
  }
}

void PaintDropFeatureViewController::OnUndo() {
  _rules->OnUndo();
  CreateViews();
}

void PaintDropFeatureViewController::SetSorting(SortingLayer layer, int order,
                                                const std::vector<Cell>* onlyForTiles) {
  for (const auto& [tile, view] : _paintDropViews) {
    if (view && Listed(onlyForTiles, tile->Position))
      view->SetSorting(layer,
                       SortingOrder::ForRow(order, SortingOrder::EffectorUniqueSortingOrderMin,
                                            tile->Position.y));
  }
}

// An entry whose view is gone counts as no drop. PlayHop relies on this answer, because it uses
// the view without a check of its own.
bool PaintDropFeatureViewController::HasDropView(const TilePlayerData& tile) const {
  const auto found = _paintDropViews.find(&tile);
  return found != _paintDropViews.end() && found->second;
}

void PaintDropFeatureViewController::DropEnded(const TilePlayerData& tile) {
  const auto found = _paintDropViews.find(&tile);
  if (found == _paintDropViews.end()) return;
  if (found->second) found->second->Destroy();
  _paintDropViews.erase(found);
}

void PaintDropFeatureViewController::PlayHop(const TilePlayerData& from, const TilePlayerData& to,
                                             std::function<void()> landed) {
  // Hops that overlap share one hold, which Update releases.
  if (!_hold.IsHeld()) _hold = Context().holdInput();
  Ref<PaintDropModifierView> resting = _paintDropViews[&from];
  _paintDropViews.erase(&from);
  resting->SetActive(false);
  PaintDropEffectView& flying = GetView()->CreatePaintDropEffectView(
      TileLocalPosition(from.Position), TileLocalScale(), TileSize());
  ++_animCountStarted;
  Fly({.ModifierView = resting, .EffectView = &flying, .Target = to.Position}, std::move(landed));
}

// Works in global coordinates and remembers the drop's place, from which the next step's direction
// is measured.
void PaintDropFeatureViewController::Face(PaintDropMove& move, Vec2 towards) {
  const Vec2 at = move.EffectView->GlobalPosition();
  move.EffectView->SpriteTransform().SetRotation(FacingAngle(towards - at));
  move.LastPoint = at;
}

Task<> PaintDropFeatureViewController::Fly(PaintDropMove move, std::function<void()> landed) {
  PaintDropEffectView& drop = *move.EffectView;
  const Vec2 target = TileLocalPosition(move.Target);
  Face(move, FeatureParent().ToGlobal(target));
  co_await WaitSeconds(drop.AnimatorPlay(kPaintDropStart));

  const Vec2 start = drop.Position();
  const Vec2 d = target - start;
  // The lower bound keeps the duration above zero for the division that follows. A distance of 6
  // at a speed of 3 takes 2 seconds, and a clip of 1 second then plays at speed 0.5, so that it
  // spans the flight exactly.
  const float duration = std::max(glm::length(d) / drop.FlySpeed(), 1e-3f);
  Animator& animator = *drop.GetAnimator();
  animator.SetSpeed(animator.Length(kPaintDropFly) / duration);
  animator.Play(kPaintDropFly);
  const Ease ease = drop.FlyEaseType();
  const float arcSize = drop.ArcSize();
  co_await Animate(drop)
      .Value(0, 1, duration,
             [&drop, &move, start, d, ease, arcSize](float p) {
               // The easing shapes the way along the straight line, while the arc gets the plain
               // progress: at 0.25 the drop is half way out, whatever the ease.
               drop.SetPosition(start + d * Eased(ease, p) + ArcAt(d, arcSize, p));
               const Vec2 now = drop.GlobalPosition();
               // Aims at a point one step ahead, so the drop faces the way it just moved: from (1,
               // 1) to (2, 1) it looks towards (3, 1) and turns 90 degrees. Without movement there
               // is no direction, and FacingAngle would turn it straight down.
               if (now != move.LastPoint) Face(move, now + (now - move.LastPoint));
             })
      .SetEase(Ease::Linear);

  Context().sounds.PlaySound(kPaintDropHitSound);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  // Undoes the stretching of the flight clip, so that the finish plays at its own pace.
  animator.SetSpeed(1);
  const float finish = drop.AnimatorPlay(kPaintDropFinish);
  // Not awaited, so the recolouring delay and the finish animation run side by side.
  Recolor(move, drop.RecolorTileDelay(), std::move(landed));
  co_await WaitSeconds(finish);
  drop.Destroy();
  --_animCountStarted;
}

// Takes the move by value, which gives this task its own copy however soon Fly ends. It leaves the
// effect view alone, since Fly destroys that.
Task<> PaintDropFeatureViewController::Recolor(PaintDropMove move, float delay,
                                               std::function<void()> landed) {
  co_await WaitSeconds(delay);
  const TilePlayerData* target = Rules().PlayerData().GetTile(move.Target);
  if (target && Rules().IsTileOnBoard(move.Target) && move.ModifierView) {
    // From here the view belongs to the target tile, so the drop's next hop or its end finds it
    // there.
    _paintDropViews[target] = move.ModifierView;
    move.ModifierView->SetPosition(TileLocalPosition(move.Target));
    move.ModifierView->SetActive(true);
  }
  // Called even when no view could be moved; UpdateTileColor looks for the board's tile itself.
  landed();
}

void PaintDropFeatureViewController::Update() {
  if (_hold.IsHeld() && _animCountStarted == 0) _hold.Release();
}

}  // namespace mm::flood
