#pragma once

#include "games/common/view.h"

namespace mm::flood {

class PaintDropModifierView;
class PaintDropEffectView;

// Where the paint drops of the board and their flights are made.
class PaintDropFeatureView : public View {
 public:
  PaintDropModifierView& CreatePaintDropView(Vec2 localPosition, Vec2 localScale, Vec2 tileSize);
  PaintDropEffectView& CreatePaintDropEffectView(Vec2 localPosition, Vec2 localScale,
                                                 Vec2 tileSize);
};

}  // namespace mm::flood
