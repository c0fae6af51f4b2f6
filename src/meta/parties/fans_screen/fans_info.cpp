/*
 * Builds a popup of four illustrated steps, and brings the fans screen back when it closes. The
 * close button and "Got it!" both lead to CloseFans.
 */
#include "meta/parties/fans_screen/fans_info.h"

#include "kit/kit.h"
#include "meta/parties/fans_screen/fans_screen_manager.h"

namespace mm {
namespace {

void AddStep(Node& parent, const Sprite& icon, const std::string& text) {
  auto& row = kit::Panel(parent, kit::Surface::White, {.width = 800, .height = 190});
  // The well spans -375 to -229 and the text -195 to 375, which leaves 25 at both ends of the
  // 800-wide row.
  auto& well =
      kit::Panel(row, kit::Surface::Lavender, {.at = {-302, 4}, .width = 146, .height = 146});
  kit::Picture(well, icon, {.width = 116, .height = 116});
  kit::Label(row, text, kit::BodyText(40).Aligned(Align::Start),
             {.at = {90, 4}, .width = 570, .height = 160});
}

}  // namespace

void FansInfo::Build() {
  auto& popup = kit::Popup(
      Root(), {.title = "Fan Parties", .onClose = [this] { CloseFans(); }, .spacing = 20});
  // The fans screen hides meanwhile, which would leave only the dimmer around the window.
  kit::Rays(Root(), kit::Violet.top.WithAlpha(0.6f), {.width = 3600});
  // The rays were added to the root after the popup and would otherwise cover its window.
  popup.Frame().BringToFront();
  AddStep(popup, "envelope_no_shine", "Send invites to fill any party that you have finished.");
  AddStep(popup, "fans/leader", "A party leader keeps the invites going for you.");
  AddStep(popup, "fans/mirror_ball", "Start the party once the guest list is full.");
  AddStep(popup, "icons/cash", "Collect your new fans as cash, and go again!");
  kit::Button(popup, "Got it!").OnClick([this] { CloseFans(); });
}

// The scene is unloaded only after the closing motion has played out. The fans screen may be gone
// by then, so it is shown only if found.
Task<> FansInfo::CloseFans() {
  co_await kit::PopOut(Root());
  Scenes().Unload(Name());
  if (auto screen = Find<FansScreenManager>()) screen->ShowScreen();
}

}  // namespace mm
