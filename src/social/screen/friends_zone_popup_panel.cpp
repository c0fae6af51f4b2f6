#include "social/screen/friends_zone_popup_panel.h"

#include <array>

#include "kit/kit.h"
#include "social/screen/friends_zone_panel_view.h"

namespace mm {
namespace {

// 0 removes a friend, 1 gives up a challenge.
constexpr std::array<const char*, 2> _headlines = {"social/headline_remove_friend",
                                                   "social/headline_give_in"};

}  // namespace

void FriendsZonePopupPanel::Build() {
  Stretch();
  SetSortOrder(kit::Order::Popup);
  kit::Dimmer(*this);
  _window = kit::Group(*this);
  Node& frame = kit::Panel(*_window, kit::Surface::Frame, {.width = 900, .height = 640});
  kit::Panel(frame, kit::Surface::Cream, {}).Stretch({30, 30, 30, 46});
  _headlineImage =
      kit::Picture(frame, _headlines[0], {.anchor = Anchor::Top, .at = {0, 10}, .width = 780});
  kit::Label(frame, "Are you sure?", kit::InkText(64), {.at = {0, 40}});
  kit::Button(frame, "Yes", kit::Red,
              {.name = "EraseYes", .at = {-200, -180}, .width = 340, .height = 140})
      .OnClick([this] { OnYesClicked(); });
  kit::Button(frame, "No", kit::Green,
              {.name = "EraseNo", .at = {200, -180}, .width = 340, .height = 140})
      .OnClick([this] { OnNoClicked(); });
}

void FriendsZonePopupPanel::OpenOn(FriendsZoneEraseActionState state, FriendsZonePanelView& panel) {
  _relevantZonePanelView = panel;
  if (state == FriendsZoneEraseActionState::GiveIn) _headlineImage->SetSprite(_headlines[1]);
  if (state == FriendsZoneEraseActionState::RemoveFriend) _headlineImage->SetSprite(_headlines[0]);
  SetActive(true);
  kit::PopIn(*_window);
}

void FriendsZonePopupPanel::OnYesClicked() {
  if (const auto panel = std::exchange(_relevantZonePanelView, {})) panel->EraseActionSubmitted();
  Close();
}

void FriendsZonePopupPanel::OnNoClicked() {
  _relevantZonePanelView = nullptr;
  Close();
}

// A second answer while the window shrinks starts no second shrink: that one would outlive the
// close and hide the window of the next confirmation, leaving its dimmer over the whole screen.
void FriendsZonePopupPanel::Close() {
  if (!_hiding.IsRunning()) _hiding = StartRoutine(Hide());
}

Task<> FriendsZonePopupPanel::Hide() {
  co_await kit::ShrinkAway(*_window);
  SetActive(false);
  _window->SetScale(1);
}

}  // namespace mm
