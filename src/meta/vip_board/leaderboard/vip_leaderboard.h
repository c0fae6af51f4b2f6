/*
 * Declares the VIP standings and the small bridge through which their animation clips call back
 * into them. The constructor takes its services and popups by reference and keeps them as Refs.
 * The views come later, from Build, so the accessors and the calls that touch them need a built
 * node.
 */
#pragma once

#include <vector>

#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "kit/sort_orders.h"
#include "meta/events/tournaments/tournament.h"
#include "meta/vip_board/board/sfx_bridge.h"
#include "meta/vip_board/board/vip_screen_service.h"
#include "social/profile/friend_profile.h"
#include "social/profile/non_friend_profile.h"

namespace mm {

class Button;

class VipLeaderboardPlayer;

class VipSmallLeaderboard;
struct SocialUser;

// The week's standings over the board: the small standings and their button on the board, and
// the full list that opens from it.
class VipLeaderboard : public Node {
 public:
  // Rows built for the list, and so the largest number of players it shows.
  static constexpr int kRows = 20;
  static constexpr int kKeptRows = 3;
  // Longer than the window's pop of 0.45 s, so that the rows start to arrive once the window
  // stands still.
  static constexpr int kOpenMs = 700;
  static constexpr int kRowMs = 100;
  // Above the board's popups and the tutorial's dimmer, until the tutorial lets it go.
  static constexpr int kOwnLayer = kit::Order::Game + 600;

  VipLeaderboard(SFXBridge& sfxBridge, VipScreenService& screenService,
                 ChangeNameAndPicturePopup& changeName, FriendProfile& friendProfile,
                 NonFriendProfile& nonFriendProfile)
      : _sfxBridge(sfxBridge),
        _vipScreenService(screenService),
        _changeName(changeName),
        _friendProfile(friendProfile),
        _nonFriendProfile(nonFriendProfile) {}

  void SetPLayersData(bool isInit);
  void UpdateLeaderboardData() { SetPLayersData(false); }
  Task<> ShowLeaderboard();
  void CloseLeaderboard();
  void EnableButton();
  Task<> HidePlayers();
  void ShowLeaderboardMainObject();
  void HideLeaderboardMainObject();
  void DestroyCanvas();
  void PlayPlayerHitAnimation();
  void OpenProfile(const SocialUser& user);
  void OpenChangeNamePopup();
  void SetLeaderboardTitle(int loungeId);

  VipSmallLeaderboard& SmallLeaderboard() const { return *_smallLeaderboard; }
  Button& OpenVipButton() const { return *_openVipButton; }
  // Follows the panel's own active flag, so it stays true while the window shrinks, until the hide
  // clip switches the panel off.
  bool IsOpen() const { return _panel->IsActiveSelf(); }

 private:
  void Build() override;
  void OnStart() override;
  void BuildPanel();
  void DefineClips();

  Ref<SFXBridge> _sfxBridge;
  Ref<VipScreenService> _vipScreenService;
  Ref<ChangeNameAndPicturePopup> _changeName;
  Ref<FriendProfile> _friendProfile;
  Ref<NonFriendProfile> _nonFriendProfile;
  std::vector<Ref<VipLeaderboardPlayer>> _leaderboardPlayers;
  Ref<VipSmallLeaderboard> _smallLeaderboard;
  Ref<Animator> _animator;
  Ref<Button> _openVipButton;
  Ref<Node> _mainLeaderboardObject;
  Ref<Node> _panel, _window;
  // True until DestroyCanvas clears the raised sort order.
  bool _hasOwnLayer = true;
  // The week last read by SetPLayersData; null when there was none.
  TournamentPtr _currentTournament;
};

// Hands the open and close animation's events to the leaderboard.
class VipLeaderboardAnimationBridge : public Object {
 public:
  explicit VipLeaderboardAnimationBridge(VipLeaderboard& leaderboard)
      : _vipLeaderboard(leaderboard) {}

  // The task is not awaited, so the clip runs on while the rows leave one by one.
  void CloseBoardWithAnimation() { _vipLeaderboard->HidePlayers(); }
  void EnableButton() { _vipLeaderboard->EnableButton(); }

 private:
  Ref<VipLeaderboard> _vipLeaderboard;
};

}  // namespace mm
