#include "home/main_scene/tab_screen.h"

#include "home/main_scene/tab_header_view.h"
#include "kit/kit.h"

namespace mm {

void TabScreen::Build() {
  kit::NightBackdrop(*this);
  kit::Rays(*this, kit::kRim.WithAlpha(0.35f), {.at = {0, 100}, .width = 1000});
  kit::Bob(kit::Picture(*this, _emblem, {.at = {0, 100}, .width = 440}));
  kit::Label(*this, "Coming soon!", kit::GoldText(80), {.at = {0, -240}});
  Add<TabHeaderView>(_title);
}

}  // namespace mm
