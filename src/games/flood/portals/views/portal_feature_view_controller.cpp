/*
 * Puts a view on each portal tile and plays the two effects that the rules ask for. PlayUsed and
 * PlayOtherSide each start a coroutine that waits out the view's delay, plays the animation,
 * reports through the callbacks and then destroys the view. The map of views is what they share: a
 * cell keeps its entry until its effect has ended. Both effects use their view without a check at
 * first, so HasPortalView must be true for the cell before either is called.
 */
#include "games/flood/portals/views/portal_feature_view_controller.h"

#include "core/settings/consts.h"
#include "games/flood/board/sorting_order.h"
#include "games/flood/portals/views/portal_modifier_view.h"
#include "games/flood/portals/views/portal_states.h"
#include "home/audio/haptics_manager.h"

namespace mm::flood {
namespace {

constexpr const char* kPortalActivateSound = "PortalActivate";

}  // namespace

void PortalFeatureViewController::OnBound() {
  _rules = std::make_unique<PortalRules>(Rules(), *this);
}

void PortalFeatureViewController::LoadView() {
  const LevelPlayerData& level = Rules().PlayerData();
  for (int x = 0; x < level.GridSize.x; ++x) {
    for (int y = 0; y < level.GridSize.y; ++y) {
      const TilePlayerData* tile = level.GetTile({x, y});
      // Cells that already have a view are passed over, so a second call adds only what is
      // lacking.
      if (!tile || !tile->HasPortalModifier() || _portalViews.contains(tile->Position)) continue;
      const TileBundleData* entry = Rules().Library().GetByIndex(tile->TileIndex);
      PortalModifierView& view =
          GetView()->CreatePortalView(TileLocalPosition(tile->Position), TileLocalScale(),
                                      TileSize(), entry ? entry->portal : std::string());
      // The sprite follows the tile's index, but the colour follows its name, which SetIndex
      // rewrites when the tile is recoloured.
      view.SetParticleSystemsColor(ColorOf(Rules().Library().GetIndexByName(tile->Name)));
      view.AnimatorPlay(kPortalIdle);
      _portalViews[tile->Position] = &view;
    }
  }
  SetViewVisible(true);
}

void PortalFeatureViewController::SetSorting(SortingLayer layer, int order,
                                             const std::vector<Cell>* onlyForTiles) {
  for (const auto& [position, view] : _portalViews) {
    if (view && Listed(onlyForTiles, position))
      view->SetSorting(layer, SortingOrder::ForRow(
                                  order, SortingOrder::EffectorUniqueSortingOrderMin, position.y));
  }
}

bool PortalFeatureViewController::HasPortalView(Cell position) const {
  const auto found = _portalViews.find(position);
  return found != _portalViews.end() && found->second;
}

Color PortalFeatureViewController::ColorOf(int colorIndex) const {
  const TileBundleData* entry = Rules().Library().GetByIndex(colorIndex);
  return entry ? entry->color : kWhite;
}

void PortalFeatureViewController::PlayUsed(Cell position, std::function<void()> done) {
  // Input stays held until Used releases it at its end; the far sides take no hold.
  _hold = Context().holdInput();
  Context().sounds.PlaySound(kPortalActivateSound);
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::HEAVY);
  Used(position, std::move(done));
}

Task<> PortalFeatureViewController::Used(Cell position, std::function<void()> done) {
  Ref<PortalModifierView> view = _portalViews[position];
  co_await WaitSeconds(view->InitialPortalDelay());
  // The view may be gone after the wait. The animation is then skipped, but `done` still runs, so
  // the caller hears of the end.
  if (view) co_await WaitSeconds(view->AnimatorPlay(kPortalUsed));
  done();
  Forget(position);
  _hold.Release();
}

void PortalFeatureViewController::PlayOtherSide(Cell position, int colorIndex,
                                                std::function<void()> opened,
                                                std::function<void()> done) {
  _portalViews[position]->SetParticleSystemsColor(ColorOf(colorIndex));
  OtherSide(position, std::move(opened), std::move(done));
}

Task<> PortalFeatureViewController::OtherSide(Cell position, std::function<void()> opened,
                                              std::function<void()> done) {
  Ref<PortalModifierView> view = _portalViews[position];
  co_await WaitSeconds(view->PortalDelay());
  const float length = view ? view->AnimatorPlay(kPortalOtherSide) : 0;
  // The turn's own flood may have taken the far side in; it then floods with the rest.
  const bool joins = !Rules().InShape(position);
  // InShape is read on both sides of this call: a cell that the turn had already taken in must not
  // be appended to the shape's data again here.
  opened();
  if (joins && Rules().InShape(position)) {
    Context().appendShapeDataIndex({position});
    Context().appendShapeDataValue({position});
  }
  co_await WaitSeconds(length);
  done();
  Forget(position);
}

// From here on HasPortalView is false for the cell. A cell without an entry is left alone, so a
// repeated call changes nothing.
void PortalFeatureViewController::Forget(Cell position) {
  const auto found = _portalViews.find(position);
  if (found == _portalViews.end()) return;
  if (found->second) found->second->Destroy();
  _portalViews.erase(found);
}

}  // namespace mm::flood
