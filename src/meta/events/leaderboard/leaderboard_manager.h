#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "home/main_scene/main_screen.h"
#include "meta/events/leaderboard/player_rank.h"

namespace mm {

class ChangeNameAndPicturePopup;
class Column;
class Image;
class LeaderboardManager;
class LeaderboardPlayer;
class ScrollView;
class Text;
namespace kit {
class PushButton;
}

// One tab of the leaderboard: the player's country, the world or their friends.
class TabButton : public Node {
 public:
  enum class TabType { FRIENDS = 0, COUNTRY = 1, WORLD = 2 };

  explicit TabButton(TabType tabType) : tabType(tabType) {}
  void OnClick();
  void SetSelected(bool selected);
  void SetInteractable(bool interactable);
  const std::string& Type() const { return type; }

 protected:
  void Build() override;

 private:
  TabType tabType;
  std::string type;
  Ref<kit::PushButton> _button;
  Ref<Image> backgroundImage;
};

// The players ranked by disco balls, in three tabs, with the player's own row kept in sight.
class LeaderboardManager : public Node, public IMainScreen {
 public:
  static constexpr size_t kRowPool = 51;
  static constexpr float kRowHeight = 220;
  static constexpr float kMinInviteHeight = 166;

  void SetData();
  void SetPlayersData(const std::string& type);
  void ToggleScreenVisibilityState(bool isOn) override;
  bool IsScreenVisibilityOn() const override { return _isScreenOn; }
  void InviteFriend();
  void ConnectToFbOnClick();
  void OpenChangeNameAndPicturePopup();
  void ToggleNoFacebookScreen(bool show);
  void ResetData(const std::string& type);
  void OnTabClicked(TabButton& button, const std::string& type);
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
  bool HidesFriends() const;
  void SetFBPage();
  void LockAllTabs(bool locked);
  void CheckForInviteButton();
  void SetMyPlayerData();
  void FollowOwnRow();
  Task<> UpdateFbLeaderboard(bool success, bool userHasUpdated, bool hasConnectionGift);

  std::string currentTab = "Country", prevTab = "Country";
  bool _isScreenOn = false;
  std::vector<PlayerRank> playersList;
  std::vector<Ref<TabButton>> tabsBtns;
  std::vector<Ref<LeaderboardPlayer>> _leaderboardPlayers;
  Ref<LeaderboardPlayer> myPlayerBottom, myPlayerUpper;
  Ref<ScrollView> scrollView;
  Ref<Column> mainPlayersVbox;
  Ref<Node> tabs, noFB, inviteButton, lockStatePanel, content;
  Ref<Text> unlockText;
  Ref<ChangeNameAndPicturePopup> changeNameAndPicturePopupInstance;
};

}  // namespace mm
