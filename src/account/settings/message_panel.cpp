/*
 * Builds a popup's window each time the panel is enabled and shrinks it away before disabling the
 * panel.
 */
#include "account/settings/message_panel.h"

#include "kit/kit.h"

namespace mm {

void MessagePanel::Build() {
  Stretch();
  SetName(_content.name);
  SetActive(false);
}

void MessagePanel::OnEnable() {
  // The window from the last showing is still there, as Hide only disables the panel.
  if (_window) _window->Destroy();
  _window = kit::Fill(*this);
  auto& popup = kit::Popup(*_window, {.title = _content.title, .onClose = _content.onClose});
  Node& stage = kit::Group(popup, {.width = 600, .height = 300});
  kit::Bob(kit::Picture(stage, _content.picture, {.height = 280}));
  kit::Paragraph(popup, _content.text);
  if (_content.extra) _content.extra(popup);
  _button = kit::Button(popup, _content.button, _content.hue, {.name = _content.name + "Button"})
                .OnClick([this] {
                  if (_content.onButton) _content.onButton();
                });
}

Task<> MessagePanel::Hide() {
  // Before the first showing there is no window, so this test also guards the dereference below.
  if (!IsActiveSelf()) co_return;
  co_await kit::PopOut(*_window);
  SetActive(false);
}

}  // namespace mm
