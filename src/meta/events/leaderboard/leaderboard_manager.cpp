/*
 * Builds the leaderboard tab and keeps it in step with the player's level, Facebook link and
 * chosen list. Build makes a fixed pool of rows, two pinned copies of the player's row, the tab
 * bar and two panels that can take the list's place. When has_update is set, SetData presses the
 * current tab through ResetData; TabsGroup marks that tab and calls back SetPlayersData, which
 * fills the rows. AfterUpdate then decides from the scroll position whether a pinned copy shows.
 */
#include "meta/events/leaderboard/leaderboard_manager.h"

#include "account/profile/change_name_and_picture_popup.h"
#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/layout/safe_area.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/tab_header_view.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"
#include "meta/events/leaderboard/leaderboard.h"
#include "meta/events/leaderboard/leaderboard_player.h"
#include "meta/events/leaderboard/leaderboard_tabs.h"
#include "social/friends/friends_manager.h"

namespace mm {
namespace {

constexpr float kColumnWidth = 1080;
constexpr float kTabsTop = TabHeaderView::kHeight + 20;
// With a tab height of 130, the list starts 150 below the top of the tab bar.
constexpr float kListTop = kTabsTop + TabButton::kHeight + 20;
constexpr float kInviteWidth = 650;
// What the list keeps free below the rows and the invitation.
constexpr float kInviteMargin = 150;
constexpr float kFbLoginDelay = 0.5f;

}  // namespace

void LeaderboardManager::Build() {
  SetName("Leaderboard");
  Stretch();
  kit::NightBackdrop(*this);
  auto& safeArea = Add<SafeArea>(SafeAreaRule::Bars);
  Node& column = kit::Group(safeArea, {.width = kColumnWidth});
  column.StretchHeight();
  scrollView = Placed(column.Add<ScrollView>(), {.name = "LeaderboardRows"});
  scrollView->Stretch({.top = kListTop, .bottom = BottomBarManager::kHeight});
  scrollView->ClipChildren();
  content = scrollView->SetContent<Column>(LayoutOptions{.padding = {.top = 10, .bottom = 30}});
  content->SetWidth(kColumnWidth);
  mainPlayersVbox = content->Add<Column>();
  mainPlayersVbox->LeaveOutFarChildren();
  // The rows are made once and reused for whichever list is shown. They start hidden, and
  // SetPlayersData switches on as many as it has players.
  for (size_t index = 0; index < kRowPool; ++index) {
    _leaderboardPlayers.push_back(mainPlayersVbox->Add<LeaderboardPlayer>());
    _leaderboardPlayers.back()->SetActive(false);
  }
  // The invitation's spot fills what the rows leave of the list; the button stands at its top.
  inviteButton = kit::Group(*content, {.width = kInviteWidth, .height = kMinInviteHeight});
  kit::Button(*inviteButton, "Invite friends", kit::Green,
              {.name = "InviteFriends",
               .anchor = Anchor::Top,
               .width = kInviteWidth,
               .height = kMinInviteHeight,
               .pivot = Anchor::Top})
      .OnClick([this] { InviteFriend(); });
  inviteButton->SetActive(false);
  // Both copies hang on the column rather than in the scrolled content, so they stay at the list's
  // upper and lower edge while the rows move.
  myPlayerUpper =
      Placed(column.Add<LeaderboardPlayer>(),
             {.anchor = Anchor::Top, .at = {0, -kListTop}, .pivot = Anchor::Top, .active = false});
  myPlayerBottom = Placed(column.Add<LeaderboardPlayer>(), {.anchor = Anchor::Bottom,
                                                            .at = {0, BottomBarManager::kHeight},
                                                            .pivot = Anchor::Bottom,
                                                            .active = false});
  BuildTabs(column);
  BuildNoFacebookPanel(column);
  BuildLockPanel(column);
  // The header spans the screen as on every other tab; the column keeps the rows' width.
  safeArea.Add<TabHeaderView>("Leaderboard");
}

void LeaderboardManager::BuildTabs(Node& column) {
  tabsBar = kit::Panel(column, kit::Surface::Dark,
                       {.anchor = Anchor::Top,
                        .at = {0, -kTabsTop},
                        .width = 1040,
                        .height = TabButton::kHeight + 20,
                        .pivot = Anchor::Top});
  tabs = tabsBar->Add<TabsGroup>();
  // This is the screen's own copy of the group's list, so ForgetTab can drop a tab here without
  // touching the group.
  tabsBtns = tabs->TabButtons();
}

void LeaderboardManager::BuildNoFacebookPanel(Node& column) {
  noFB = kit::Panel(column, kit::Surface::Cream,
                    {.at = {0, -60}, .width = 900, .height = 900, .active = false});
  Column& body = noFB->Add<Column>(LayoutOptions{.spacing = 40});
  kit::Pulse(kit::Picture(body, "icons/fans", {.width = 300, .height = 300}));
  kit::Paragraph(body, "Play with your friends and see who throws the best parties!",
                 {.width = 780});
  kit::Button(body, "Connect", kit::Blue, {.name = "ConnectFacebook"}).OnClick([this] {
    ConnectToFbOnClick();
  });
  kit::Button(body, "Invite friends", kit::Green, {.name = "InviteFromPanel"}).OnClick([this] {
    InviteFriend();
  });
}

void LeaderboardManager::BuildLockPanel(Node& column) {
  lockStatePanel = kit::Panel(column, kit::Surface::Cream,
                              {.at = {0, -60}, .width = 900, .height = 840, .active = false});
  Column& body = lockStatePanel->Add<Column>(LayoutOptions{.spacing = 40});
  kit::Picture(body, "leaderboard/podium", {.width = 560});
  kit::Label(body, "Reach level", kit::InkText(56));
  Node& badge = kit::Disc(body, kit::Gold, {.width = 180});
  unlockText = kit::Label(badge, "", kit::TitleText(80));
  kit::Paragraph(body, "to see who throws the best parties.", {.width = 760});
}

void LeaderboardManager::OnCreate() {
  ToggleLockedState(!IsUnlocked());
  Get<DataManager>().handlefacebookLoggedIn.Subscribe(*this,
                                                      &LeaderboardManager::UpdateFbLeaderboard);
}

bool LeaderboardManager::IsUnlocked() const {
  return Get<DataManager>().IsFeatureUnlocked(FEATURES::LEADERBOARD);
}

// Either a Facebook link or a single friend is enough to show the list.
bool LeaderboardManager::HidesFriends() const {
  DataManager& hub = Get<DataManager>();
  const bool hasFriends = hub.friendsManager && !hub.friendsManager->friendsList().empty();
  return hub.UserData().fb_connected == 0 && !hasFriends;
}

// The list and tab bar give way to the lock panel and come back together. The level is written
// just when locking, since the panel is hidden otherwise.
void LeaderboardManager::ToggleLockedState(bool toLock) {
  if (toLock)
    unlockText->SetNumber(Get<DataManager>().GetFeatureUnlockLevel(FEATURES::LEADERBOARD));
  scrollView->SetActive(!toLock);
  tabsBar->SetActive(!toLock);
  lockStatePanel->SetActive(toLock);
}

void LeaderboardManager::SetData() {
  ToggleLockedState(!IsUnlocked());
  if (!IsUnlocked()) return;
  // The pinned copies read name and disco balls from the user data, so they are refreshed even if
  // the lists have not changed, as after the name popup closes.
  SetMyPlayerData();
  if (!Get<DataManager>().leaderboardInstance->has_update) return;
  // Comes after ToggleLockedState, which has switched the list on, so that the Facebook panel can
  // take its place again.
  SetFBPage();
  ResetData(currentTab);
}

void LeaderboardManager::SetFBPage() {
  ToggleNoFacebookScreen(currentTab == kFriends && HidesFriends());
}

void LeaderboardManager::ToggleNoFacebookScreen(bool show) {
  noFB->SetActive(show);
  scrollView->SetActive(!show);
}

// Goes through the tab's own click, so the mark on the bar, the Facebook panel and the rows change
// just as on a tap. A type that no tab carries does nothing.
void LeaderboardManager::ResetData(const std::string& type) {
  for (const Ref<TabButton>& tab : tabsBtns) {
    if (tab && tab->Type() == type) tab->OnClick();
  }
}

// Called from a tab's OnDestroy. Tabs are matched by address, since the object itself is what is
// going away.
void LeaderboardManager::ForgetTab(const TabButton& tab) {
  std::erase_if(tabsBtns, [&tab](const Ref<TabButton>& each) { return each.Get() == &tab; });
}

// Draws the list of the given type and makes it the current tab. The tabs are locked while the
// rows are filled, and has_update is cleared because the list is read afresh here.
void LeaderboardManager::SetPlayersData(const std::string& type) {
  DataManager& hub = Get<DataManager>();
  hub.leaderboardInstance->has_update = false;
  tabs->LockAllTabs(true);
  // std::exchange stores the new type and returns the old one: from Country to World, prevTab
  // becomes Country. Pressing the open tab again makes both equal.
  prevTab = std::exchange(currentTab, type);
  mainPlayersVbox->SetActive(true);
  scrollView->SetOffset(0);
  if (type == kFriends) {
    playersList = hub.getLeaderboardByFriends();
    // Hides the rows as a whole, because the friends list still holds the player's own row.
    if (HidesFriends()) mainPlayersVbox->SetActive(false);
  } else if (type == kCountry) {
    playersList = hub.getLeaderboardByCountry();
  } else if (type == kWorld) {
    playersList = hub.getLeaderboardByGlobal();
  }
  // Goes over the pool, not the list: 30 players fill the first 30 of 51 rows and the other 21 are
  // hidden. Players beyond the pool are not drawn.
  for (size_t index = 0; index < _leaderboardPlayers.size(); ++index) {
    const bool shown = index < playersList.size();
    _leaderboardPlayers[index]->SetActive(shown);
    if (shown) _leaderboardPlayers[index]->SetPlayerData(playersList[index]);
  }
  // This and the next call read playersList, so they follow its replacement above.
  CheckForInviteButton();
  SetMyPlayerData();
  tabs->LockAllTabs(false);
}

// On the friends tab the invitation fills what the rows leave of the list, but never less than
// its button's height.
void LeaderboardManager::CheckForInviteButton() {
  if (currentTab != kFriends) return inviteButton->SetActive(false);
  inviteButton->SetActive(true);
  if (playersList.empty()) return;
  const float rows = static_cast<float>(std::min(playersList.size(), kRowPool)) * kRowHeight;
  // In a list 1600 high, 5 rows take 1100 and the margin 150, which leaves 350 for the invitation.
  // With 10 rows the rest is negative, and the minimum of 166 applies.
  const float left = scrollView->Size().y - (rows + kInviteMargin);
  inviteButton->SetSize({kInviteWidth, std::max(kMinInviteHeight, left)});
}

// Fills both copies from the highlighted row. If the list has none, they keep their former data.
void LeaderboardManager::SetMyPlayerData() {
  for (const PlayerRank& row : playersList) {
    if (!row.highlight) continue;
    myPlayerBottom->SetPlayerData(row);
    myPlayerUpper->SetPlayerData(row);
  }
}

void LeaderboardManager::AfterUpdate() {
  if (_isScreenOn) FollowOwnRow();
}

void LeaderboardManager::FollowOwnRow() {
  const LeaderboardPlayer* own = nullptr;
  for (const Ref<LeaderboardPlayer>& row : _leaderboardPlayers) {
    // A hidden pool row can still be marked as the player's from an earlier, longer list, so the
    // active state has to be tested too.
    if (row->IsActiveSelf() && row->IsMyPlayer()) own = row.Get();
  }
  const bool follows = own && currentTab != kFriends && scrollView->IsActiveSelf();
  if (!follows) {
    myPlayerUpper->SetActive(false);
    myPlayerBottom->SetActive(false);
    return;
  }
  const Rect window = scrollView->GlobalBounds();
  const Rect row = own->GlobalBounds();
  // Here y grows upwards. With a window from 300 to 1700, a row from 250 to 470 is cut at the
  // lower edge and brings up the bottom copy; one from 300 to 520 is fully in view and shows
  // neither.
  myPlayerBottom->SetActive(row.min.y < window.min.y);
  myPlayerUpper->SetActive(row.max.y > window.max.y);
}

// Leaving the screen scrolls the list back to the top and closes the name popup, so the next visit
// starts from the beginning.
void LeaderboardManager::ToggleScreenVisibilityState(bool isOn) {
  _isScreenOn = isOn;
  scrollView->SetScrollable(isOn);
  if (isOn) {
    if (Get<DataManager>().PromptUsernameUpdate()) OpenChangeNameAndPicturePopup();
    return;
  }
  scrollView->SetOffset(0);
  if (changeNameAndPicturePopupInstance) changeNameAndPicturePopupInstance->Destroy();
}

void LeaderboardManager::OpenChangeNameAndPicturePopup() {
  // A popup that is already open is kept rather than joined by a second one.
  if (changeNameAndPicturePopupInstance) return;
  changeNameAndPicturePopupInstance = Parent()->Add<ChangeNameAndPicturePopup>();
  changeNameAndPicturePopupInstance->SetActive(true);
  changeNameAndPicturePopupInstance->PopupClosed.Subscribe(*this, [this] {
    if (changeNameAndPicturePopupInstance) changeNameAndPicturePopupInstance->Destroy();
    SetData();
  });
}

// After a successful login this moves the player to the friends tab, whichever list was open.
// While the leaderboard is locked it does nothing.
Task<> LeaderboardManager::UpdateFbLeaderboard(bool success, bool /*userHasUpdated*/,
                                               bool /*hasConnectionGift*/) {
  if (!success || !IsUnlocked()) co_return;
  co_await WaitSeconds(kFbLoginDelay);
  ResetData(kFriends);
}

void LeaderboardManager::ConnectToFbOnClick() { Get<WexaMain>().LoadScene("FbPopupScene"); }

void LeaderboardManager::InviteFriend() {
  Get<SFXManager>().PlayGenericTap();
  Get<WexaMain>().OpenNativeShareDialog();
}

}  // namespace mm
