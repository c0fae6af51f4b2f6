/*
 * Joins the painter rules to their views. Game events go to PainterRules, which calls back through
 * PainterEffects to ask for icons, words and sweeps; the effector views in turn reach the board
 * through PainterSweeps. Two maps, keyed by the painter's own cell, track the icons and the
 * running effects. A sweep's start removes the icon, its entries recolour tiles and feed the
 * flood, and its finish drops the effect before the rules hear of it.
 */
#include "games/flood/painters/views/painter_feature_view_controller.h"

#include "core/settings/consts.h"
#include "games/flood/board/sorting_order.h"
#include "games/flood/painters/sweep_path.h"
#include "games/flood/painters/views/painter_piece_views.h"
#include "home/audio/haptics_manager.h"

namespace mm::flood {

void PainterFeatureViewController::OnBound() {
  // The rules keep a reference to this controller as their effects, and the event overrides use
  // _rules without a test, so binding has to come before any game event.
  _rules = std::make_unique<PainterRules>(Rules(), *this, Context().random);
}

void PainterFeatureViewController::LoadView() {
  CreateViews();
  SetViewVisible(true);
}

void PainterFeatureViewController::CreateViews() {
  const LevelPlayerData& level = Rules().PlayerData();
  for (int x = 0; x < level.GridSize.x; ++x) {
    for (int y = 0; y < level.GridSize.y; ++y) {
      // Cells without a tile give null and are passed over.
      if (const TilePlayerData* tile = level.GetTile({x, y})) TryToCreateModifierView(*tile);
    }
  }
}

void PainterFeatureViewController::TryToCreateModifierView(const TilePlayerData& tile) {
  const auto* painter = tile.GetFirstModifierOfType<PainterModifierPlayerData>();
  // Makes repeated calls harmless: a tile without a painter, or with an icon already tracked, gets
  // neither a second icon nor another haptic pulse.
  if (!painter || _modifierViews.contains(tile.Position)) return;
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  CommonModifierView& icon = GetView()->CreateModifierView(
      TileLocalPosition(tile.Position), TileLocalScale(), TileSize(),
      Rules().Library().GetByName(tile.Name), painter->Subtype, tile.Position.y);
  icon.AnimatorPlay(PainterFeatureView::kModifierViewIntroStateName);
  _modifierViews[tile.Position] = &icon;
}

void PainterFeatureViewController::OnUndo() {
  for (const auto& [position, icon] : _modifierViews) {
    if (icon) icon->Destroy();
  }
  for (const auto& [position, effector] : _effectorViews) {
    if (effector) effector->Destroy();
  }
  // The maps must be empty before CreateViews, since a position left in _modifierViews would count
  // as having its icon and get no new one.
  _modifierViews.clear();
  _effectorViews.clear();
  CreateViews();
}

// Running effects are re-sorted along with the icons. The filter and the row go by the cell where
// the painter stood, wherever its moving parts are now.
void PainterFeatureViewController::SetSorting(SortingLayer layer, int order,
                                              const std::vector<Cell>* onlyForTiles) {
  for (const auto& [position, icon] : _modifierViews) {
    if (icon && Listed(onlyForTiles, position))
      icon->SetSorting(layer, SortingOrder::ForRow(
                                  order, SortingOrder::ModifierCommonSortingOrderMax, position.y));
  }
  for (const auto& [position, effector] : _effectorViews) {
    if (effector && Listed(onlyForTiles, position))
      effector->SetSorting(
          layer,
          SortingOrder::ForRow(order, SortingOrder::EffectorCommonSortingOrderMax, position.y));
  }
}

bool PainterFeatureViewController::HasIcon(Cell position) const {
  const auto found = _modifierViews.find(position);
  // An entry alone is not enough, as its reference may be empty. PainterRules starts a sweep only
  // when this is true.
  return found != _modifierViews.end() && found->second;
}

void PainterFeatureViewController::PainterMade(const TilePlayerData& tile, int countAdded) {
  ComboTextEffectView& text =
      GetView()->CreateComboTextEffectView(TileLocalScale(), TileSize(), countAdded);
  text.SetSorting(SortingOrder::FrontSortingLayerName, SortingOrder::EffectorUniqueSortingOrderMax);
  // Not awaited, so the painter's icon does not wait for the word to end.
  text.Sequence();
  // Relies on the modifier being on the tile already; AfterTurnProcessing adds it before it calls
  // PainterMade. Otherwise no icon would be made.
  TryToCreateModifierView(tile);
}

bool PainterFeatureViewController::RunEffect(const TilePlayerData& tile, std::string_view subtype,
                                             std::function<void()> started,
                                             std::function<void(Cell)> entered,
                                             std::function<void()> finished) {
  const Cell position = tile.Position;
  EffectorView* effector = GetView()->CreateEffectorView(
      TileLocalPosition(position), TileLocalScale(), TileSize(),
      Rules().Library().GetByName(tile.Name), subtype, position.y, *this);
  if (!effector) return false;
  // Stored before the sequence begins, so that Finish can find the effect however soon it ends.
  _effectorViews[position] = effector;
  // `position` is copied into the callbacks because they run during the sweep, after this call's
  // locals may be gone. On start the rules drop the modifier first and the icon goes next, so from
  // then on HasIcon is false for this cell.
  effector->RunSequence(position,
                        {.onStart =
                             [this, position, started] {
                               started();
                               if (const auto icon = _modifierViews.find(position);
                                   icon != _modifierViews.end()) {
                                 if (icon->second) icon->second->Destroy();
                                 _modifierViews.erase(icon);
                               }
                             },
                         .onTileEnter = [this, entered](Cell cell) { Enter(cell, entered); },
                         .onFinish = [this, position, finished] { Finish(position, finished); }});
  return true;
}

void PainterFeatureViewController::Enter(Cell position, const std::function<void(Cell)>& entered) {
  const BoardTile* tile = Rules().GetTile(position);
  // The same conditions as in PainterRules::Enter, tested ahead of the pulse so that a cell the
  // rules would refuse is not felt. A mover that returns over a marked tile passes without effect.
  if (!tile || tile->model->HasLockModifier() || tile->IsMarked()) return;
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::LIGHT);
  entered(position);
  // The shape's colour flows into the tile from where the sweep entered it.
  if (Rules().InShape(position)) Context().appendShapeDataValue({position});
}

void PainterFeatureViewController::Finish(Cell position, const std::function<void()>& finished) {
  // The view and its entry go before `finished`, which lowers the count and judges the loss, so
  // that this effect is no longer tracked at that point.
  if (const auto effector = _effectorViews.find(position); effector != _effectorViews.end()) {
    if (effector->second) effector->second->Destroy();
    _effectorViews.erase(effector);
  }
  finished();
}

void PainterFeatureViewController::RegisterRuns(const PainterLine& line) {
  // Runs are handed over one by one, which keeps tiles on either side of a blocked cell in
  // separate groups. A line without free tiles registers nothing.
  for (const std::vector<Cell>& run : line.runs) {
    Context().appendShapeDataIndex(run);
  }
}

// More than a query: it also registers the line's runs with the shape data, so a second call for
// the same sweep would register them again. The returned ends serve to plan the flight.
PainterLine PainterFeatureViewController::AppendVerticalLineByFloodingGroup(Cell start) {
  PainterLine line = _rules->VerticalLine(start);
  RegisterRuns(line);
  return line;
}

PainterLine PainterFeatureViewController::AppendHorizontalLineByFloodingGroup(Cell start) {
  PainterLine line = _rules->HorizontalLine(start);
  RegisterRuns(line);
  return line;
}

std::vector<Cell> PainterFeatureViewController::BucketTargets(Cell start) const {
  // The qualifier is needed: inside the class the plain name finds this one-argument member and
  // hides the free function.
  return flood::BucketTargets(Rules().PlayerData(), start);
}

}  // namespace mm::flood
