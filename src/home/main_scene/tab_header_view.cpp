/*
 * Builds a title strip along the top of a screen and swaps its background as VIP mode comes and
 * goes.
 */
#include "home/main_scene/tab_header_view.h"

#include "home/modes/platform_mode_manager.h"
#include "kit/kit.h"

namespace mm {

void TabHeaderView::Build() {
  Place({.anchor = Anchor::Top, .height = kHeight, .pivot = Anchor::Top});
  StretchWidth();
  _bgImage = kit::Picture(*this, "home/tab_header");
  _bgImage->Stretch({.bottom = -16});
  kit::Label(*this, _title, kit::TitleText(92), {.at = {0, 8}, .width = 900});
}

void TabHeaderView::OnStart() {
  PlatformModeManager& modes = *Find<PlatformModeManager>();
  modes.VipStateChanged.Subscribe(*this, &TabHeaderView::ToggleSprite);
  // Build starts with the plain picture, so a mode that is already VIP has to be applied here.
  ToggleSprite(modes.CurrentMode() == PlatformMode::VIP);
}

void TabHeaderView::ToggleSprite(bool toVip) {
  _bgImage->SetSprite(toVip ? "home/tab_header_vip" : "home/tab_header");
}

}  // namespace mm
