/*
 * Builds the splash picture from the backdrop forward: light effects, party, confetti, logo, then
 * the loading bar. The bar starts a slow creep as soon as it is built, and finishing replaces that
 * creep with a quick fill, so the view has to be built before it is finished.
 */
#include "core/boot/splash_view.h"

#include "kit/kit.h"

namespace mm {
namespace {

// Start-up cannot tell how far it is, so the bar creeps towards this value while it waits.
constexpr float kCreepValue = 0.85f;
constexpr float kCreepSeconds = 12;
constexpr float kFinishSeconds = 0.12f;

// The balloons' feet, at 640 and 660, are level with the floor's top edge or just above it; the
// guests' feet, at 330 and 400, are on it.
constexpr float kFloorHeight = 640;

void AddProp(Node& parent, const char* picture, Vec2 foot, float height, float swaySeconds) {
  // Anchor and pivot are both at the bottom, so `foot` is where the prop's lower edge rests,
  // whatever its height.
  auto& prop = kit::Picture(
      parent, picture,
      {.anchor = Anchor::Bottom, .at = foot, .height = height, .pivot = Anchor::Bottom});
  kit::Sway(prop, 6, swaySeconds);
}

void AddWord(Node& logo, const char* picture, Vec2 at, float width, float bobSeconds) {
  // The group holds the word's place and tilt, which leaves the picture inside free to bob.
  auto& holder = kit::Group(logo, {.at = at, .rotation = 4});
  kit::Bob(kit::Picture(holder, picture, {.width = width}), 6, bobSeconds);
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
  AddProp(*this, "splash/balloon", {-450, 640}, 220, 1.4f);
  AddProp(*this, "splash/balloon", {455, 660}, 190, 1.45f);
  // The outer guests stand higher and smaller (400, 270) and the inner ones lower and larger (330,
  // 320), which makes the inner pair look nearer. Their sway times all differ, so they don't move
  // in step.
  AddProp(*this, "parties/decor/guest_tee_shades", {-345, 400}, 270, 1.35f);
  AddProp(*this, "parties/party_2/dancer_red", {345, 400}, 270, 1.4f);
  AddProp(*this, "parties/party_2/dancer_gold", {-120, 330}, 320, 1.25f);
  AddProp(*this, "parties/decor/guest_suit_toast_short", {125, 330}, 320, 1.3f);
}

void SplashView::BuildLogo() {
  auto& logo = kit::Group(*this, {.name = "Logo", .at = {0, 250}});
  // One group gives the ring, the glow and the ball a common centre, while only the ring spins and
  // only the ball pulses.
  auto& emblem = kit::Group(logo, {.at = {0, 330}});
  kit::Spin(kit::Picture(emblem, "splash/logo_emblem", {.width = 600}), 24);
  kit::Glow(emblem, kit::Blue.top, {.width = 420});
  kit::Pulse(kit::Picture(emblem, "icons/disco_ball", {.width = 250}));

  AddWord(logo, "splash/logo_maze", {-25, -240}, 830, 2.05f);
  AddWord(logo, "splash/logo_merry", {0, 20}, 950, 1.9f);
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

void SplashView::Finish() {
  // The creep is stopped first, or it would go on pulling the bar towards 0.85 during the final
  // fill.
  _creep.Kill();
  _bar->FillTo(1, kFinishSeconds);
}

}  // namespace mm
