/*
 * Scales the node, or the one handed in, up to 1 with a bounce over 0.75 seconds.
 */
#include "home/widgets/appearing_icon.h"

#include "engine/motion/tween.h"

namespace mm {

void AppearingIcon::ShowIconWithAnimation(Node* other) {
  Animate(other ? *other : *this).ScaleTo(1, 0.75f).SetEase(Ease::OutBounce);
}

}  // namespace mm
