/*
 * Makes the pieces that show paint drops, resting or in flight, as parts of this view. The types
 * are complete only here, as the header merely declares them.
 */
#include "games/flood/paint_drops/views/paint_drop_feature_view.h"

#include "games/flood/paint_drops/views/paint_drop_views.h"

namespace mm::flood {

PaintDropModifierView& PaintDropFeatureView::CreatePaintDropView(Vec2 localPosition,
                                                                 Vec2 localScale, Vec2 tileSize) {
  return CreatePiece<PaintDropModifierView>(*this, localPosition, localScale, tileSize);
}

// Made for a single hop; the controller destroys it when the flight is over.
PaintDropEffectView& PaintDropFeatureView::CreatePaintDropEffectView(Vec2 localPosition,
                                                                     Vec2 localScale,
                                                                     Vec2 tileSize) {
  return CreatePiece<PaintDropEffectView>(*this, localPosition, localScale, tileSize);
}

}  // namespace mm::flood
