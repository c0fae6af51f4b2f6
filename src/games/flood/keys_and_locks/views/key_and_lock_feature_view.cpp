/*
 * Makes the key and lock pieces on this view, and gives null for a lock whose tile count is
 * outside 1 to kLargestLock, so the caller has to check the result.
 */
#include "games/flood/keys_and_locks/views/key_and_lock_feature_view.h"

#include "games/flood/keys_and_locks/views/key_effect_view.h"
#include "games/flood/keys_and_locks/views/lock_effect_view.h"

namespace mm::flood {

KeyEffectView& KeyAndLockFeatureView::CreateKeyEffectView(Vec2 localPosition, Vec2 localScale,
                                                          Vec2 tileSize) {
  return CreatePiece<KeyEffectView>(*this, localPosition, localScale, tileSize);
}

LockEffectView* KeyAndLockFeatureView::CreateLockEffectView(Vec2 localPosition, Vec2 localScale,
                                                            Vec2 tileSize, int tilesCount) {
  // Four tiles still get a view, five get none, and neither does an empty shape.
  if (tilesCount < 1 || tilesCount > kLargestLock) return nullptr;
  return &CreatePiece<LockEffectView>(*this, localPosition, localScale, tileSize, tilesCount);
}

}  // namespace mm::flood
