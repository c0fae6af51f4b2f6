#include "games/flood/keys_and_locks/views/key_and_lock_feature_view.h"

#include "games/flood/keys_and_locks/views/key_effect_view.h"
#include "games/flood/keys_and_locks/views/lock_effect_view.h"

namespace mm::flood {

KeyEffectView& KeyAndLockFeatureView::CreateKeyEffectView(Vec2 localPosition, Vec2 localScale,
                                                          Vec2 tileSize) {
  KeyEffectView& key = Add<KeyEffectView>(tileSize);
  key.SetPosition(localPosition);
  key.SetScale(localScale);
  return key;
}

LockEffectView* KeyAndLockFeatureView::CreateLockEffectView(Vec2 localPosition, Vec2 localScale,
                                                            Vec2 tileSize, int tilesCount) {
  if (tilesCount < 1 || tilesCount > kLargestLock) return nullptr;
  LockEffectView& lock = Add<LockEffectView>(tileSize, tilesCount);
  lock.SetPosition(localPosition);
  lock.SetScale(localScale);
  return &lock;
}

}  // namespace mm::flood
