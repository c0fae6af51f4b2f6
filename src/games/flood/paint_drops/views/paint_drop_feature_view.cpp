#include "games/flood/paint_drops/views/paint_drop_feature_view.h"

#include "games/flood/paint_drops/views/paint_drop_views.h"

namespace mm::flood {

PaintDropModifierView& PaintDropFeatureView::CreatePaintDropView(Vec2 localPosition,
                                                                 Vec2 localScale, Vec2 tileSize) {
  PaintDropModifierView& drop = Add<PaintDropModifierView>(tileSize);
  drop.SetPosition(localPosition);
  drop.SetScale(localScale);
  return drop;
}

PaintDropEffectView& PaintDropFeatureView::CreatePaintDropEffectView(Vec2 localPosition,
                                                                     Vec2 localScale,
                                                                     Vec2 tileSize) {
  PaintDropEffectView& drop = Add<PaintDropEffectView>(tileSize);
  drop.SetPosition(localPosition);
  drop.SetScale(localScale);
  return drop;
}

}  // namespace mm::flood
