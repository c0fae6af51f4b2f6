/*
 * Builds the nodes that show painters: the icon on a tile, the moving effect of a sweep and the
 * word for a big turn. The subtype string picks both the sprite and the effector class, so the two
 * selections below must know the same subtypes. Each builder places, scales and sorts its piece
 * and hands it back without starting it; playing, tracking and destroying it are up to the caller.
 */
#include "games/flood/painters/views/painter_feature_view.h"

#include "games/flood/board/sorting_order.h"
#include "games/flood/model/modifiers.h"
#include "games/flood/model/tile_library.h"
#include "games/flood/painters/effector_views/brush_effector_views.h"
#include "games/flood/painters/effector_views/spray_cans_effector_view.h"
#include "games/flood/painters/views/painter_piece_views.h"

namespace mm::flood {
namespace {

// A missing library entry or an unknown subtype gives an empty sprite name instead of an error, so
// the icon view is still created in that case.
std::string IconOf(const TileBundleData* entry, std::string_view subtype) {
  if (!entry) return {};
  if (subtype == PainterModifierPlayerData::VerticalBrush) return entry->painterVertical;
  if (subtype == PainterModifierPlayerData::HorizontalBrush) return entry->painterHorizontal;
  if (subtype == PainterModifierPlayerData::Bucket) return entry->painterBucket;
  if (subtype == PainterModifierPlayerData::SprayCans) return entry->painterSpray;
  return {};
}

// The new view becomes a child of `parent`. Subtypes are compared by their text, and one that
// matches none adds no child and gives null.
EffectorView* MakeEffector(Node& parent, std::string_view subtype, PainterSweeps& sweeps,
                           Vec2 tileSize) {
  if (subtype == PainterModifierPlayerData::VerticalBrush)
    return &parent.Add<VerticalBrushEffectorView>(sweeps, tileSize);
  if (subtype == PainterModifierPlayerData::HorizontalBrush)
    return &parent.Add<HorizontalBrushEffectorView>(sweeps, tileSize);
  if (subtype == PainterModifierPlayerData::Bucket)
    return &parent.Add<BucketEffectorView>(sweeps, tileSize);
  if (subtype == PainterModifierPlayerData::SprayCans)
    return &parent.Add<SprayCansEffectorView>(sweeps, tileSize);
  return nullptr;
}

}  // namespace

CommonModifierView& PainterFeatureView::CreateModifierView(Vec2 localPosition, Vec2 localScale,
                                                           Vec2 tileSize,
                                                           const TileBundleData* entry,
                                                           std::string_view subtype, int row) {
  auto& icon = CreatePiece<CommonModifierView>(*this, localPosition, localScale, tileSize);
  icon.SetSpriteRendererSprite(IconOf(entry, subtype));
  // The order falls as the row rises: row 0 gets the maximum and row 3 gets 3 less, so icons in
  // different rows do not share an order.
  icon.SetSorting(SortingOrder::DefaultSortingLayerName,
                  SortingOrder::ModifierCommonSortingOrderMax - row);
  return icon;
}

EffectorView* PainterFeatureView::CreateEffectorView(Vec2 localPosition, Vec2 localScale,
                                                     Vec2 tileSize, const TileBundleData* entry,
                                                     std::string_view subtype, int row,
                                                     PainterSweeps& sweeps) {
  EffectorView* effector = MakeEffector(*this, subtype, sweeps, tileSize);
  // Must come before the layout calls, which use the pointer. The null travels up through
  // RunEffect as false, and PainterRules then takes back its hold on the loss.
  if (!effector) return nullptr;
  effector->SetPosition(localPosition);
  effector->SetScale(localScale);
  effector->Setup(entry);
  // Effects count down from their own maximum, separate from that of the icons, with the same step
  // of one per row.
  effector->SetSorting(SortingOrder::DefaultSortingLayerName,
                       SortingOrder::EffectorCommonSortingOrderMax - row);
  return effector;
}

ComboTextEffectView& PainterFeatureView::CreateComboTextEffectView(Vec2 localScale, Vec2 tileSize,
                                                                   int count) {
  // No position is set, so the text stays where a new child of this view starts out.
  ComboTextEffectView& text = Add<ComboTextEffectView>(tileSize);
  text.SetScale(localScale);
  text.SetComboCount(count);
  // A starting value; PainterMade replaces it with the front layer straight after creation.
  text.SetSorting(SortingOrder::DefaultSortingLayerName,
                  SortingOrder::EffectorCommonSortingOrderMax);
  return text;
}

}  // namespace mm::flood
