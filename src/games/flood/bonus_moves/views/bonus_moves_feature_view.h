#pragma once

#include "games/common/view.h"

namespace mm::flood {

class BonusMovesModifierView;
class BonusMovesTextEffectView;
class BonusMovesFlyingEffectView;

// Where the bonus moves of the board and their effects are made.
class BonusMovesFeatureView : public View {
 public:
  BonusMovesModifierView& CreateBonusMovesView(Vec2 localPosition, Vec2 localScale, Vec2 tileSize);
  BonusMovesTextEffectView& CreateTextEffectView(Vec2 localPosition, Vec2 localScale,
                                                 Vec2 tileSize);
  BonusMovesFlyingEffectView& CreateFlyingEffectView(Vec2 localPosition, Vec2 localScale,
                                                     Vec2 tileSize);
};

}  // namespace mm::flood
