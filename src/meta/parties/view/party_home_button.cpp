/*
 * Assembles the button's face and sets what its badge says, with the slab in a group of its own so
 * that its hue can change later.
 */
#include "meta/parties/view/party_home_button.h"

#include "kit/kit.h"

namespace mm {
namespace {

constexpr Vec2 kSize{260, 210};
constexpr int kHighestCount = 99;
constexpr float kCountFontSize = 39;
constexpr float kOverflowFontSize = 32;

}  // namespace

void PartyHomeButton::Build() {
  SetSize(kSize);
  // Added before the icon and caption, so that it lies behind them, and before SetHue, which fills
  // it.
  _slab = kit::Group(Face());
  SetHue(_hue);
  kit::Picture(Face(), _icon, {.at = {0, 56}, .height = 128});
  kit::Label(Face(), _caption, kit::TitleText(60), {.at = {0, -42}, .width = 220});
  _badge = Placed(Face().Add<kit::CountBadge>(kit::Red, 72), {.at = {114, 92}, .active = false});
}

void PartyHomeButton::SetHue(const kit::Hue& hue) {
  // Only the slab is rebuilt; icon, caption and badge stay.
  _slab->DestroyChildren();
  kit::Slab(*_slab, hue, {.width = kSize.x, .height = kSize.y});
}

void PartyHomeButton::ShowCount(int count) {
  // 99 is shown as it is, while 100 becomes "99+" in the smaller font.
  const bool overflows = count > kHighestCount;
  _badge->SetText(overflows ? "99+" : std::to_string(count));
  _badge->Caption().SetFontSize(overflows ? kOverflowFontSize : kCountFontSize);
}

void PartyHomeButton::ShowAlert() { _badge->SetText("!"); }

void PartyHomeButton::HideBadge() { _badge->SetCount(0); }

}  // namespace mm
