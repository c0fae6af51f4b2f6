/*
 * Holds the state of the leaderboard screen: the list last drawn, the pooled rows that show it and
 * the pinned copies of the player's row. The main scene switches it through IMainScreen, while the
 * tab bar drives it through SetPlayersData and ToggleNoFacebookScreen.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/settings/player_rank.h"
#include "engine/scene/node.h"
#include "home/main_scene/main_screen.h"

namespace mm {

class ChangeNameAndPicturePopup;
class Column;
class Image;
class LeaderboardManager;
class LeaderboardPlayer;
class ScrollView;
class TabButton;
class TabsGroup;
class Text;

// The players ranked by disco balls, in three tabs, with the player's own row kept in sight.
class LeaderboardManager : public Node, public IMainScreen {
 public:
  // Leaderboard cuts its lists to the top rows plus one for a player ranked behind them; the pool
  // needs room for that extra row, or it would not be drawn.
  static constexpr size_t kRowPool = 51;
  // Has to match LeaderboardPlayer::kHeight, since the space for the invitation is computed from
  // it.
  static constexpr float kRowHeight = 220;
  static constexpr float kMinInviteHeight = 166;
  // These names are keys as well as captions: tabs carry them as their type, and SetPlayersData
  // compares against them to pick a list.
  static constexpr char kFriends[] = "Friends";
  static constexpr char kCountry[] = "Country";
  static constexpr char kWorld[] = "World";

  void SetData();
  void SetPlayersData(const std::string& type);
  void ToggleScreenVisibilityState(bool isOn) override;
  bool IsScreenVisibilityOn() const override { return _isScreenOn; }
  void InviteFriend();
  void ConnectToFbOnClick();
  void OpenChangeNameAndPicturePopup();
  void ToggleNoFacebookScreen(bool show);
  void ResetData(const std::string& type);
  // Without a Facebook link and without friends there is no friends list to show.
  bool HidesFriends() const;
  void ForgetTab(const TabButton& tab);
  const std::string& CurrentTab() const { return currentTab; }

 protected:
  void Build() override;
  void OnCreate() override;
  void AfterUpdate() override;

 private:
  void BuildTabs(Node& column);
  void BuildLockPanel(Node& column);
  void BuildNoFacebookPanel(Node& column);
  void ToggleLockedState(bool toLock);
  bool IsUnlocked() const;
  void SetFBPage();
  void CheckForInviteButton();
  void SetMyPlayerData();
  void FollowOwnRow();
  Task<> UpdateFbLeaderboard(bool success, bool userHasUpdated, bool hasConnectionGift);

  // The starting value agrees with the tab that TabButton::Build marks as selected.
  std::string currentTab = "Country", prevTab = "Country";
  bool _isScreenOn = false;
  // A copy of the list last drawn, from which the pinned rows and the invitation's size are worked
  // out later.
  std::vector<PlayerRank> playersList;
  std::vector<Ref<TabButton>> tabsBtns;
  std::vector<Ref<LeaderboardPlayer>> _leaderboardPlayers;
  Ref<LeaderboardPlayer> myPlayerBottom, myPlayerUpper;
  Ref<ScrollView> scrollView;
  Ref<Column> mainPlayersVbox;
  Ref<TabsGroup> tabs;
  Ref<Node> tabsBar, noFB, inviteButton, lockStatePanel, content;
  Ref<Text> unlockText;
  Ref<ChangeNameAndPicturePopup> changeNameAndPicturePopupInstance;
};

}  // namespace mm
