/*
 * Works out which part of the screen a panel may cover and applies it as margins. `SafeAnchors` is
 * plain arithmetic from screen facts to fractions; `SafeArea` feeds it the display's current
 * values when built and on each resize, then turns the fractions back into distances.
 * `BottomAlignSafeArea` does not use the rules and only shifts its own position.
 */
#include "home/layout/safe_area.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/display.h"
#include "home/build_settings.h"

namespace mm {
namespace {

constexpr float kBaseDpi = 160;
constexpr float kBannerHeightDp = 50;
// A phone's screen is about this many density-independent pixels wide.
constexpr float kPhoneWidthDp = 400;
constexpr float kWidenedTop = 0.99f;
constexpr float kBelowBottom = -0.01f;
constexpr float kBarsBottomShare = 0.4f;

}  // namespace

bool SafeAreaChecker::IsBannerActive() { return std::string_view(kCompanyName) != "Wexa"; }

Rect SafeAnchors(SafeAreaRule rule, const ScreenFacts& screen) {
  const Insets& unsafe = screen.unsafe;
  if (screen.hasBanner && (rule == SafeAreaRule::Plain || rule == SafeAreaRule::Home)) {
    // At 320 dpi the banner is 320 / 160 * 50 = 100 units high, which on a screen of 2000 puts the
    // top at 0.95. This case ignores the insets altogether.
    const float banner = (screen.dpi > 0 ? screen.dpi : kBaseDpi) / kBaseDpi * kBannerHeightDp;
    return {{0, 0}, {1, std::clamp(1 - banner / screen.size.y, 0.f, 1.f)}};
  }
  Rect anchors{Vec2(unsafe.left, unsafe.bottom) / screen.size,
               1.f - Vec2(unsafe.right, unsafe.top) / screen.size};
  const bool widensTop = rule == SafeAreaRule::Home || rule == SafeAreaRule::NoBottom;
  // Dividing by 0.99 raises the edge: 0.95 becomes about 0.96.
  if (widensTop && unsafe.Total().y > 0) anchors.max.y /= kWidenedTop;
  if (rule == SafeAreaRule::NoBottom) anchors.min.y = kBelowBottom;
  // A bottom inset of 100 on a height of 2000 gives 0.05, cut here to 0.02, or 40 units.
  if (rule == SafeAreaRule::Bars) anchors.min.y *= kBarsBottomShare;
  return anchors;
}

void SafeArea::Build() {
  adjustSafeArea();
  Display().Resized.Subscribe(*this, &SafeArea::adjustSafeArea);
}

void SafeArea::adjustSafeArea() {
  const Vec2 size = Display().CanvasSize();
  // The dpi treats the reference width as 400 dp, which makes the banner an eighth of that width.
  const Rect anchors =
      SafeAnchors(_rule, {.size = size,
                          .unsafe = Display().SafeInsets(),
                          .dpi = kBaseDpi * DisplayInfo::kReferenceSize.x / kPhoneWidthDp,
                          .hasBanner = SafeAreaChecker::IsBannerActive()});
  // Anchors count from the bottom left, so the minimum gives the left and bottom margins, and what
  // the maximum lacks to 1 gives the right and top ones.
  const Vec2 before = anchors.min * size;
  const Vec2 after = (1.f - anchors.max) * size;
  Stretch({.left = before.x, .top = after.y, .right = after.x, .bottom = before.y});
}

float BottomAlignSafeArea::GetBottomSafeArea() const { return Display().SafeInsets().top; }

void BottomAlignSafeArea::adjustSafeArea() {
  // A call before the start is thereby repeated in `OnStart`.
  adjusted = true;
  SetPosition({0, Lift(Display().SafeInsets())});
}

void BottomAlignSafeArea::OnStart() {
  if (adjusted) adjustSafeArea();
}

}  // namespace mm
