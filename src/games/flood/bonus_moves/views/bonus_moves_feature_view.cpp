/*
 * Makes the three kinds of bonus moves pieces as children of this view, each through
 * `CreatePiece`, which adds the node and then sets its position and scale. Each call makes a new
 * piece and keeps no record of it, so the caller sets its count and sorting and arranges its end.
 */
#include "games/flood/bonus_moves/views/bonus_moves_feature_view.h"

#include "games/flood/bonus_moves/views/bonus_moves_effect_views.h"

namespace mm::flood {

BonusMovesModifierView& BonusMovesFeatureView::CreateBonusMovesView(Vec2 localPosition,
                                                                    Vec2 localScale,
                                                                    Vec2 tileSize) {
  // The tile size goes to the piece's constructor; position and scale are set on the node
  // afterwards.
  return CreatePiece<BonusMovesModifierView>(*this, localPosition, localScale, tileSize);
}

BonusMovesTextEffectView& BonusMovesFeatureView::CreateTextEffectView(Vec2 localPosition,
                                                                      Vec2 localScale,
                                                                      Vec2 tileSize) {
  return CreatePiece<BonusMovesTextEffectView>(*this, localPosition, localScale, tileSize);
}

BonusMovesFlyingEffectView& BonusMovesFeatureView::CreateFlyingEffectView(Vec2 localPosition,
                                                                          Vec2 localScale,
                                                                          Vec2 tileSize) {
  return CreatePiece<BonusMovesFlyingEffectView>(*this, localPosition, localScale, tileSize);
}

}  // namespace mm::flood
