/*
 * Lays out the failure message with its picture and one button; OK and the popup's close both run
 * the callback given at construction.
 */
#include "shop/popups/purchase_failed.h"

#include "kit/kit.h"

namespace mm {

void PurchaseFailed::Build() {
  Stretch();
  SetName("PurchaseFailed");
  auto& popup = kit::Popup(*this, {.title = "Purchase Failed", .onClose = _onOk});
  kit::Picture(popup, "test_sheet/store", {.height = 260});
  kit::Paragraph(popup, "The purchase did not go through, and nothing was charged.");
  kit::Button(popup, "OK", kit::Green).OnClick(_onOk);
  SetActive(false);
}

}  // namespace mm
