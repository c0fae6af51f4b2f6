#include "account/profile/change_name_and_picture_popup.h"

#include "kit/kit.h"

namespace mm {

void ChangeNameAndPicturePopup::Build() {
  Stretch();
  SetActive(false);
}

void ChangeNameAndPicturePopup::OnEnable() {
  Node& window = kit::Fill(*this);
  auto& popup =
      kit::Popup(window, {.title = "Edit Profile", .onClose = [this, &window] { Close(window); }});
  kit::Picture(popup, "Badges/default_avatar", {.width = 280});
  kit::Paragraph(popup, "Coming soon!");
}

Task<> ChangeNameAndPicturePopup::Close(Ref<Node> window) {
  co_await kit::PopOut(*window);
  DestroyChildren();
  SetActive(false);
  Closed.Raise();
}

}  // namespace mm
