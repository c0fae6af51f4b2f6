/*
 * Gives the bar's tabs their look and their response to input. A click turns a tab on unless a
 * home popup is open, and drags are handed to the pager, which keeps all the drag state. A change
 * of value then animates the tab's width, icon and label.
 */
#include "home/main_scene/toggle_type.h"

#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/screen_pager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

struct TabLook {
  const char* name;
  const char* icon;
};

// Indexed by MainTabs, so the rows must keep that enum's order.
constexpr TabLook kLooks[kMainTabCount] = {
    {"Decks", "home/tab_decks"},         {"Friends", "home/tab_friends"}, {"Home", "home/tab_home"},
    {"Leaders", "home/tab_leaderboard"}, {"Shop", "home/tab_shop"},
};

// The icons' heights are measured from here, in the middle of the tab's lower part.
constexpr float kBaseY = -26;
constexpr float BASE_BTNS_LOCAL_POS = -22;
// Added to kBaseY, this puts a resting icon at -26 + 22 = -4, and a chosen one at -26 + 110 = 84.
constexpr float kIconY = -BASE_BTNS_LOCAL_POS;
constexpr float kChosenIconY = 110;
constexpr float kChosenIconScale = 1.4f;

}  // namespace

ToggleEx::ToggleEx(ScreenPager& pager) : _pager(pager) {}

void ToggleEx::OnClicked() {
  if (!Find<HomeManager>()->IsHomePopupsOpen) SetOn(true);
}

bool ToggleEx::AcceptsDrag(Vec2 travel) const { return _pager->AcceptsDrag(travel); }
void ToggleEx::OnDragBegin(const PointerEvent& event) { _pager->OnDragBegin(event); }
void ToggleEx::OnDrag(const PointerEvent& event) { _pager->OnDrag(event); }
void ToggleEx::OnDragEnd(const PointerEvent& event) { _pager->OnDragEnd(event); }

void ToggleType::Build() {
  const TabLook& look = kLooks[static_cast<int>(_tab)];
  Place({.name = std::string(look.name) + "Tab",
         .width = kWidth,
         .height = BottomBarManager::kHeight});
  _label = kit::Label(*this, look.name, kit::TitleText(50), {.at = {0, -42}, .active = false});
  // The outer group stays put while the inner one is moved and scaled by the choice, which leaves
  // the picture's own scale and rotation to its clips.
  _iconContainer = kit::Group(kit::Group(*this, {.at = {0, kBaseY}}), {.at = {0, kIconY}});
  _icon = kit::Picture(*_iconContainer, look.icon, {.width = 132});
}

void ToggleType::OnValueChanged(bool on) {
  constexpr float kWidenSeconds = 0.3f;
  constexpr float kIconDelay = 0.1f;
  constexpr float kIconSeconds = 0.05f;
  KillTweens();
  _iconContainer->KillTweens();
  // Starts from the present width, so a tab switched halfway doesn't jump. At rest the row
  // measures 4 * 189 + 324 = 1080.
  Animate(*this).Value(Size().x, on ? kChosenWidth : kWidth, kWidenSeconds,
                       [this](float width) { SetWidth(width); });
  Animate(*_iconContainer).ScaleTo(on ? kChosenIconScale : 1, kIconSeconds).SetDelay(kIconDelay);
  Animate(*_iconContainer)
      .MoveYTo(on ? kChosenIconY : kIconY, kIconSeconds)
      .SetDelay(kIconDelay)
      .OnComplete([this, on] { _label->SetActive(on); });
}

}  // namespace mm
