/*
 * Turns a tap on a tab into a change of list. TabButton passes its click and its type to
 * TabsGroup, which moves the mark and has LeaderboardManager draw the list; the screen in turn
 * locks the tabs while it fills its rows. ResetData on the screen uses the same click path.
 */
#include "meta/events/leaderboard/leaderboard_tabs.h"

#include "core/data/data_manager.h"
#include "kit/kit.h"
#include "meta/events/leaderboard/leaderboard_manager.h"

namespace mm {
namespace {

constexpr float kSpacing = 10;
constexpr float kLabelWidth = 290;
constexpr float kLabelSize = 46;

// The enum's number is part of the picture's name: the selected country tab uses
// "leaderboard_tab_selected_1". Renumbering TabType would therefore change the pictures.
Sprite TabBackground(TabButton::TabType type, bool selected) {
  return std::string(selected ? "leaderboard_tab_selected_" : "leaderboard_tab_") +
         std::to_string(static_cast<int>(type));
}

std::string TypeOf(TabButton::TabType tabType) {
  switch (tabType) {
    case TabButton::TabType::COUNTRY:
      return LeaderboardManager::kCountry;
    case TabButton::TabType::WORLD:
      return LeaderboardManager::kWorld;
    case TabButton::TabType::FRIENDS:
      break;
  }
  return LeaderboardManager::kFriends;
}

}  // namespace

void TabButton::Build() {
  SetSize({kWidth, kHeight});
  // Set before the button is placed, as its name and the caption both use it.
  type = TypeOf(tabType);
  _button =
      Placed(Add<kit::Pressable>(), {.name = type + "List", .width = kWidth, .height = kHeight});
  backgroundImage = kit::Picture(_button->Face(), TabBackground(tabType, false),
                                 {.width = kWidth, .height = kHeight});
  const std::string& country = Get<DataManager>().UserData().country_name;
  // The country tab shows the player's country if one is known, but its type stays "Country", so
  // the lookup by type is not affected.
  const std::string label = tabType == TabType::COUNTRY && !country.empty() ? country : type;
  kit::Label(_button->Face(), label, kit::TitleText(kLabelSize), {.width = kLabelWidth});
  _button->OnClick([this] { OnClick(); });
  SetSelected(tabType == TabType::COUNTRY);
}

void TabButton::OnDestroy() {
  // The screen may already be gone when the tab is destroyed, hence the test.
  if (const Ref<LeaderboardManager> screen = Find<LeaderboardManager>()) screen->ForgetTab(*this);
}

void TabButton::OnClick() {
  if (tabsGroup) tabsGroup->OnTabClicked(*this, type);
}

void TabButton::SetSelected(bool selected) {
  backgroundImage->SetSprite(TabBackground(tabType, selected));
}

void TabButton::SetInteractable(bool interactable) { _button->SetInteractable(interactable); }

void TabsGroup::Build() {
  SetName("LeaderboardTabs");
  Row& row = Add<Row>(LayoutOptions{.spacing = kSpacing});
  for (const TabButton::TabType tabType :
       {TabButton::TabType::COUNTRY, TabButton::TabType::WORLD, TabButton::TabType::FRIENDS}) {
    tabButtons.push_back(row.Add<TabButton>(tabType, *this));
  }
}

// Until this has run there is no screen to call, and a click just moves the mark.
void TabsGroup::OnCreate() { leaderboard = Find<LeaderboardManager>(); }

void TabsGroup::OnTabClicked(TabButton& button, const std::string& type) {
  // All marks are cleared before the new one is set; the other way round would clear the pressed
  // tab as well.
  ResetTabs();
  button.SetSelected(true);
  if (!leaderboard) return;
  leaderboard->ToggleNoFacebookScreen(type == LeaderboardManager::kFriends &&
                                      leaderboard->HidesFriends());
  leaderboard->SetPlayersData(type);
}

void TabsGroup::LockAllTabs(bool locked) {
  for (const Ref<TabButton>& tab : tabButtons) {
    if (tab) tab->SetInteractable(!locked);
  }
}

void TabsGroup::ResetTabs() {
  for (const Ref<TabButton>& tab : tabButtons) {
    if (tab) tab->SetSelected(false);
  }
}

void TabsGroup::SetPlayersData(const std::string& type) {
  if (leaderboard) leaderboard->SetPlayersData(type);
}

}  // namespace mm
