#include "games/flood/bonus_moves/views/bonus_moves_feature_view.h"

#include "games/flood/bonus_moves/views/bonus_moves_effect_views.h"

namespace mm::flood {
namespace {

template <class T>
T& Placed(Node& parent, Vec2 localPosition, Vec2 localScale, Vec2 tileSize) {
  T& view = parent.Add<T>(tileSize);
  view.SetPosition(localPosition);
  view.SetScale(localScale);
  return view;
}

}  // namespace

BonusMovesModifierView& BonusMovesFeatureView::CreateBonusMovesView(Vec2 localPosition,
                                                                    Vec2 localScale,
                                                                    Vec2 tileSize) {
  return Placed<BonusMovesModifierView>(*this, localPosition, localScale, tileSize);
}

BonusMovesTextEffectView& BonusMovesFeatureView::CreateTextEffectView(Vec2 localPosition,
                                                                      Vec2 localScale,
                                                                      Vec2 tileSize) {
  return Placed<BonusMovesTextEffectView>(*this, localPosition, localScale, tileSize);
}

BonusMovesFlyingEffectView& BonusMovesFeatureView::CreateFlyingEffectView(Vec2 localPosition,
                                                                          Vec2 localScale,
                                                                          Vec2 tileSize) {
  return Placed<BonusMovesFlyingEffectView>(*this, localPosition, localScale, tileSize);
}

}  // namespace mm::flood
