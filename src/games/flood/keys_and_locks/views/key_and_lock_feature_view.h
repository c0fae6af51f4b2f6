#pragma once

#include "games/common/view.h"

namespace mm::flood {

class KeyEffectView;
class LockEffectView;

// Where the keys and locks of the board are made.
class KeyAndLockFeatureView : public View {
 public:
  static constexpr int kLargestLock = 4;

  KeyEffectView& CreateKeyEffectView(Vec2 localPosition, Vec2 localScale, Vec2 tileSize);
  // None for a lock of more tiles than a template has.
  LockEffectView* CreateLockEffectView(Vec2 localPosition, Vec2 localScale, Vec2 tileSize,
                                       int tilesCount);
};

}  // namespace mm::flood
