/*
 * Composes the shop illustration from pictures at fixed offsets around the node's origin: the back
 * of the stall, two boosters, a swaying character, the stall front, then cash and a gift box.
 */
#include "shop/screen/shop_stall.h"

#include "kit/kit.h"

namespace mm {

void ShopStall::Build() {
  kit::Picture(*this, "shop/stall_back", {.pivot = Anchor::Bottom});
  kit::Picture(*this, "RoruziZeriz/boosters/booster_1", {.at = {-250, 444}, .width = 130});
  kit::Picture(*this, "RoruziZeriz/boosters/booster_2", {.at = {250, 444}, .width = 130});
  kit::Sway(kit::Picture(*this, "characters/noah_win",
                         {.at = {0, 180}, .width = 390, .pivot = Anchor::Bottom}),
            2, 2.6f);
  kit::Picture(*this, "shop/stall_front", {.pivot = Anchor::Bottom});
  // Two copies of one picture, 32 units apart, make a small stack.
  for (const float y : {250.f, 282.f}) {
    kit::Picture(*this, "icons/cash", {.at = {-265, y}, .width = 160});
  }
  kit::Picture(*this, "gifts/box_3", {.at = {265, 280}, .width = 170});
}

}  // namespace mm
