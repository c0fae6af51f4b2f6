#pragma once

#include <string_view>

#include "games/common/view.h"

namespace mm::flood {

class CommonModifierView;
class ComboTextEffectView;
class EffectorView;
class PainterSweeps;
struct TileBundleData;

// Where the painters of the board, their effects and the words of big turns are made.
class PainterFeatureView : public View {
 public:
  static constexpr const char* kModifierViewIntroStateName = "Intro";
  static constexpr const char* kModifierViewOutroStateName = "Outro";

  CommonModifierView& CreateModifierView(Vec2 localPosition, Vec2 localScale, Vec2 tileSize,
                                         const TileBundleData* entry, std::string_view subtype,
                                         int row);
  // None for a subtype that has no effect.
  EffectorView* CreateEffectorView(Vec2 localPosition, Vec2 localScale, Vec2 tileSize,
                                   const TileBundleData* entry, std::string_view subtype, int row,
                                   PainterSweeps& sweeps);
  ComboTextEffectView& CreateComboTextEffectView(Vec2 localScale, Vec2 tileSize, int count);
};

}  // namespace mm::flood
