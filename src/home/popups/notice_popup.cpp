#include "home/popups/notice_popup.h"

#include "home/screen/home_manager.h"
#include "kit/kit.h"

namespace mm {

void NoticePopup::Build() {
  auto& popup = kit::Popup(Root(), {.title = _content.title,
                                    .onClose = [this] { OnCloseButtonPressed(); },
                                    .vip = _content.vip});
  BuildPicture(popup);
  kit::Label(popup, _content.text, kit::BodyText(50), {.width = popup.InnerWidth()});
  kit::Button(popup, _content.button, _content.vip ? kit::Gold : kit::Green).OnClick([this] {
    OnCloseButtonPressed();
  });
}

void NoticePopup::BuildPicture(Node& body) {
  Node& stage = kit::Group(body, {.width = 400, .height = 340});
  kit::Rays(stage, kit::Gold.bottom.WithAlpha(0.4f), {.width = 520});
  kit::Bob(kit::Picture(stage, _content.picture, {.width = 360, .height = 280}), 8);
}

Task<> NoticePopup::OnCloseButtonPressed() {
  if (std::exchange(_isClosing, true)) co_return;
  co_await kit::PopOut(Root());
  Hide();
}

void NoticePopup::Hide() { Find<HomeManager>()->CloseHomePopup(Name()); }

}  // namespace mm
