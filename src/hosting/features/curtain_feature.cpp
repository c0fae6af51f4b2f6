/*
 * Draws a piece's curtain by giving each state its sprite, and flips it between open and closed.
 */
#include "hosting/features/curtain_feature.h"

#include "kit/motions.h"

namespace mm {

void CurtainFeature::setCurtainState(int state) {
  currentState = state;
  if (state == kClosed) {
    SetSprite("features/curtain_closed");
  } else if (state == kOpen) {
    SetSprite("features/curtain_open");
  } else {
    // The empty sprite also makes isCurtainActive report false.
    SetSprite({});
  }
}

void CurtainFeature::toggleCurtain() {
  if (currentState == kNone) return;
  setCurtainState(isCurtainClosed() ? kOpen : kClosed);
  kit::Bump(*this, 0.1f);
}

}  // namespace mm
