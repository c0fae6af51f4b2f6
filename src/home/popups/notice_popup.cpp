/*
 * Lays out a notice from its Content and closes it. The window's close control and the button both
 * lead to OnCloseButtonPressed, which waits for the closing animation and then calls Hide. Derived
 * popups vary the picture by overriding BuildPicture and the way they are closed by overriding
 * Hide.
 */
#include "home/popups/notice_popup.h"

#include "home/screen/home_manager.h"
#include "kit/kit.h"

namespace mm {

void NoticePopup::Build() {
  auto& popup = kit::Popup(Root(), {.title = _content.title,
                                    .onClose = [this] { OnCloseButtonPressed(); },
                                    .vip = _content.vip});
  BuildPicture(popup);
  // Without text the label is left out, so the button comes right after the picture.
  if (!_content.text.empty()) {
    kit::Label(popup, _content.text, kit::BodyText(50), {.width = popup.InnerWidth()});
  }
  kit::Button(popup, _content.button, _content.vip ? kit::Gold : kit::Green).OnClick([this] {
    OnCloseButtonPressed();
  });
}

void NoticePopup::BuildPicture(Node& body) {
  Node& showcase = AddShowcase(body, 400);
  kit::Sway(
      kit::Picture(
          showcase, _content.host,
          {.anchor = Anchor::Bottom, .at = {-190, -14}, .width = 380, .pivot = Anchor::Bottom}),
      2, 2.6f);
  kit::Glow(showcase, kWhite.WithAlpha(0.55f), {.at = {180, -24}, .width = 460});
  kit::Bob(
      kit::Picture(showcase, _content.picture, {.at = {180, -24}, .width = 300, .height = 250}), 8);
}

Node& NoticePopup::AddShowcase(Node& body, float height) const {
  constexpr float kWidth = 800;
  const kit::Hue& wall = _content.vip ? kit::Black : kit::Violet;
  const kit::Hue& light = _content.vip ? kit::Gold : kit::Pink;
  Node& showcase = kit::Group(body, {.width = kWidth, .height = height});
  showcase.ClipChildren(36);
  showcase.Add<ColorFill>(wall.lip, wall.top).Stretch();
  // At 1100 the rays overrun the 800-wide showcase, and ClipChildren cuts them at its edge.
  kit::Rays(showcase, light.top.WithAlpha(0.45f), {.width = 1100});
  kit::Picture(showcase, "home/garland",
               {.anchor = Anchor::Top, .at = {0, 8}, .width = kWidth, .pivot = Anchor::Top});
  kit::Sparkles(showcase, {.width = kWidth, .height = height});
  return showcase;
}

Task<> NoticePopup::OnCloseButtonPressed() {
  // A second press during the animation ends here, so Hide runs once; the flag is not reset, as
  // the scene is going away.
  if (std::exchange(_isClosing, true)) co_return;
  co_await kit::PopOut(Root());
  Hide();
}

void NoticePopup::Hide() { Find<HomeManager>()->CloseHomePopup(Name()); }

}  // namespace mm
