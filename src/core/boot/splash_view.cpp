#include "core/boot/splash_view.h"

#include "kit/kit.h"

namespace mm {
namespace {

// Start-up cannot tell how far it is, so the bar creeps towards this value while it waits.
constexpr float kCreepValue = 0.85f;
constexpr float kCreepSeconds = 12;
constexpr float kFinishSeconds = 1.2f;

constexpr float kFloorHeight = 640;

// A prop that pops in and then sways about its foot.
void AddProp(Node& parent, const char* picture, Vec2 foot, float height, float delay) {
  auto& holder = kit::Group(parent, {.anchor = Anchor::Bottom, .at = foot});
  auto& prop = kit::Picture(holder, picture, {.height = height, .pivot = Anchor::Bottom});
  kit::PopIn(holder, delay);
  kit::Sway(prop, 6, 0.9f + delay);
}

void AddWord(Node& logo, const char* picture, Vec2 at, float width, float delay) {
  auto& holder = kit::Group(logo, {.at = at, .rotation = 4});
  kit::Bob(kit::Picture(holder, picture, {.width = width}), 6, 1.8f + delay);
  kit::PopIn(holder, delay);
}

}  // namespace

void SplashView::Build() {
  Stretch();
  kit::NightBackdrop(*this);
  kit::Rays(*this, kWhite.WithAlpha(0.16f), {.at = {0, 480}, .width = 3000});
  kit::Glow(*this, kit::Pink.bottom.WithAlpha(0.7f), {.at = {0, 330}, .width = 1700});
  BuildParty();
  kit::ConfettiRain(*this);
  BuildLogo();
  BuildLoadingBar();
}

void SplashView::BuildParty() {
  kit::Picture(*this, "splash/dance_floor",
               {.anchor = Anchor::Bottom, .height = kFloorHeight, .pivot = Anchor::Bottom});
  AddProp(*this, "splash/balloon", {-435, 590}, 220, 0.5f);
  AddProp(*this, "splash/balloon", {440, 610}, 190, 0.55f);
  AddProp(*this, "splash/cake", {-350, 470}, 170, 0.45f);
  AddProp(*this, "splash/popper", {350, 470}, 170, 0.5f);
  AddProp(*this, "splash/dancer", {-115, 400}, 270, 0.35f);
  AddProp(*this, "splash/disco_dancer", {125, 400}, 270, 0.4f);
}

void SplashView::BuildLogo() {
  auto& logo = kit::Group(*this, {.name = "Logo", .at = {0, 250}});
  auto& emblem = kit::Group(logo, {.at = {0, 330}});
  kit::Spin(kit::Picture(emblem, "splash/logo_emblem", {.width = 600}), 24);
  kit::Glow(emblem, kit::Blue.top, {.width = 420});
  kit::Pulse(kit::Picture(emblem, "icons/disco_ball", {.width = 250}));
  kit::PopIn(emblem);

  AddWord(logo, "splash/logo_maze", {-25, -240}, 830, 0.24f);
  AddWord(logo, "splash/logo_merry", {0, 20}, 950, 0.12f);
  kit::Sparkles(logo, {.at = {0, 100}, .width = 980, .height = 900});
}

void SplashView::BuildLoadingBar() {
  _bar = Placed(Add<kit::ProgressBar>(kit::Gold),
                {.anchor = Anchor::Bottom, .at = {0, 230}, .width = 720, .height = 68});
  _bar->SetCaption("Loading...");
  _creep = _bar->FillTo(kCreepValue, kCreepSeconds);
  kit::Label(*this, "Wexa", kit::TitleText(44),
             {.anchor = Anchor::Bottom, .at = {0, 100}, .alpha = 0.8f});
}

Task<> SplashView::Finish() {
  _creep.Kill();
  co_await _bar->FillTo(1, kFinishSeconds);
}

}  // namespace mm
