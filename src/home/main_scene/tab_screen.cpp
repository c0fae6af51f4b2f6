/*
 * Lays out a placeholder screen from back to front: the room, the stage that a subclass fills
 * through BuildIllustration, sparkles, the card and the header. When the screen comes into view,
 * the stage gives a small bump.
 */
#include "home/main_scene/tab_screen.h"

#include "home/main_scene/tab_header_view.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kHorizonY = -60;
constexpr Vec2 kStageAt{0, -200};
constexpr Vec2 kLightAt{0, 220};
constexpr Vec2 kCardAt{0, -500};

}  // namespace

void TabScreen::Build() {
  BuildRoom();
  _stage = kit::Group(*this, {.at = kStageAt});
  BuildIllustration(*_stage);
  kit::Sparkles(*this, {.at = kLightAt, .width = 1000, .height = 800});
  BuildCard();
  Add<TabHeaderView>(_title);
}

void TabScreen::BuildRoom() {
  kit::NightBackdrop(*this);
  kit::Glow(*this, kit::Pink.bottom.WithAlpha(0.6f), {.at = kLightAt, .width = 1500});
  kit::Rays(*this, kit::Pink.top.WithAlpha(0.4f), {.at = kLightAt, .width = 1600});
  kit::Picture(*this, "home/dance_floor", {.at = {0, kHorizonY}, .pivot = Anchor::Top});
  // At 20 - 200 = -180 the garland starts 20 above the header's lower edge, so its top is tucked
  // behind the header, which is added last.
  kit::Picture(
      *this, "home/garland",
      {.anchor = Anchor::Top, .at = {0, 20 - TabHeaderView::kHeight}, .pivot = Anchor::Top});
}

void TabScreen::BuildCard() {
  Node& card = kit::FramedPanel(*this, {.at = kCardAt, .width = 900, .height = 330});
  kit::Label(card, _promise, kit::BodyText(48), {.at = {0, -14}, .width = 760});
  kit::TitlePlate(card, "Coming soon!", kit::Pink,
                  {.anchor = Anchor::Top, .width = 600, .height = 140});
}

void TabScreen::ToggleScreenVisibilityState(bool isOn) {
  // The exchange stores the new state and yields the old one, so a repeated true doesn't bump
  // again.
  if (!std::exchange(_isScreenOn, isOn) && isOn) kit::Bump(*_stage, 0.05f);
}

}  // namespace mm
