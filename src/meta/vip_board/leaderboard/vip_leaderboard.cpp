/*
 * Runs the week's standings in two views: a small board on the main object, and a window whose 20
 * rows are built once and reused. SetPLayersData feeds both from the tournament manager, and
 * opening the window, closing the name popup and a player hit all call it again. ShowLeaderboard
 * locks the open button and reveals the rows one by one; the "open" clip's last event unlocks the
 * button. On closing, the "hide" clip's first event reaches HidePlayers through the bridge. Taps
 * on other players' rows come back here as OpenProfile.
 */
#include "meta/vip_board/leaderboard/vip_leaderboard.h"

#include "account/profile/change_name_and_picture_popup.h"
#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "kit/kit.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/vip_board/board/sfx_bridge.h"
#include "meta/vip_board/board/vip_screen_service.h"
#include "meta/vip_board/leaderboard/vip_leaderboard_player.h"
#include "meta/vip_board/leaderboard/vip_small_leaderboard.h"
#include "social/friends/friends_manager.h"

namespace mm {
namespace {

constexpr float kRowPitch = 140;
constexpr float kWindowWidth = 980;
constexpr float kWindowHeight = 1560;
// The list runs from under the ribbon down to the frame's rim, so that no band of the window
// stands empty below its last row.
constexpr float kListTop = 580;
// -1560 / 2 + 40 = -740, which makes the list 580 + 740 = 1320 high, centred at (580 - 740) / 2 =
// -80.
constexpr float kListBottom = -kWindowHeight / 2 + 40;
// How far from its place a row draws: its body slides in from 260 to the side and out to 300.
constexpr float kRowReach = 400;
// The window's pop as it opens, after which it stands at its full size.
constexpr float kPopSeconds = 0.45f;

}  // namespace

void VipLeaderboard::Build() {
  Stretch();
  _mainLeaderboardObject =
      kit::Group(*this, {.name = "LeaderboardMain", .anchor = Anchor::Top, .at = {0, -300}});
  _mainLeaderboardObject->SetSortOrder(kOwnLayer);
  _smallLeaderboard = _mainLeaderboardObject->Add<VipSmallLeaderboard>();
  auto& open = Placed(_mainLeaderboardObject->Add<kit::Pressable>(),
                      {.name = "LeaderboardButton", .at = {0, -30}, .width = 900, .height = 170});
  _openVipButton = open;
  open.OnClick([this] { ShowLeaderboard(); });
  BuildPanel();
  _animator = Make<Animator>();
  DefineClips();
}

void VipLeaderboard::BuildPanel() {
  _panel = kit::Fill(*this, "VipLeaderboard");
  _panel->SetSortOrder(kOwnLayer + 10);
  kit::Dimmer(*_panel);
  _window = kit::Group(*_panel, {.width = kWindowWidth, .height = kWindowHeight});
  kit::Panel(*_window, kit::Surface::Vip, {.width = kWindowWidth, .height = kWindowHeight});
  kit::Rays(*_window, kit::Gold.top.WithAlpha(0.12f), {.at = {0, 700}, .width = 1200});
  kit::Ribbon(*_window, "Leaderboard", kit::Gold, {.at = {0, 760}});
  auto& scroll = Placed(_window->Add<ScrollView>(), {.at = {0, (kListTop + kListBottom) / 2},
                                                     .width = kWindowWidth - 40,
                                                     .height = kListTop - kListBottom});
  Node& list = scroll.SetContent<Column>(
      LayoutOptions{.spacing = kRowPitch - 128, .padding = {.top = 20, .bottom = 20}});
  list.LeaveOutFarChildren(kRowReach);
  for (int row = 0; row < kRows; ++row) {
    _leaderboardPlayers.push_back(list.Add<VipLeaderboardPlayer>(row));
  }
  kit::CloseButton(*_window,
                   {.name = "LeaderboardClose", .anchor = Anchor::TopRight, .at = {-30, -30}})
      .OnClick([this] { CloseLeaderboard(); });
  _panel->SetActive(false);
}

void VipLeaderboard::DefineClips() {
  auto& bridge = Make<VipLeaderboardAnimationBridge>(*this);
  Ref<VipLeaderboardAnimationBridge> events = bridge;
  // The open window covers the small standings whole, which so need no gathering under it.
  _animator->Define("closed", Clip().Active(*_panel, 0, false).Active(*_smallLeaderboard, 0, true));
  // The small board goes off only when the pop ends at 0.45 s, since until then the window may not
  // cover it. The open button unlocks at the clip's end, at 0.9 s.
  _animator->Define("open", Clip(0.9f)
                                .Active(*_panel, 0, true)
                                .Scale(*_window, kit::PopKeys(0, kPopSeconds))
                                .Active(*_smallLeaderboard, kPopSeconds, false)
                                .At(0.9f, [events] {
                                  if (events) events->EnableButton();
                                }));
  // The small board returns at once, while the window still covers it, and the panel goes off
  // last, at 0.45 s, so that the shrinking stays visible.
  _animator->Define("hide", Clip(0.45f)
                                .Active(*_smallLeaderboard, 0, true)
                                .At(0,
                                    [events] {
                                      if (events) events->CloseBoardWithAnimation();
                                    })
                                .Scale(*_window, kit::ShrinkKeys(0.2f, 0.25f))
                                .Active(*_panel, 0.45f, false));
}

void VipLeaderboard::OnStart() {
  SetPLayersData(true);
  // The player's own row reads its name from the stored user data, so the rows have to be filled
  // again once the name popup closes.
  if (_changeName) _changeName->PopupClosed.Subscribe(*this, [this] { UpdateLeaderboardData(); });
}

// Fills the rows by position and hides those past the last player. A filled row is not switched on
// here; ShowLeaderboard does that. Without a VIP tournament it returns early and both views keep
// what they showed.
void VipLeaderboard::SetPLayersData(bool isInit) {
  _currentTournament = Get<TournamentManager>().GetVipTournament();
  if (!_currentTournament) return;
  const std::vector<PlayerRank>& players = _currentTournament->players;
  const Ref<VipScreenService> screen = _vipScreenService;
  for (int index = 0; index < std::ssize(_leaderboardPlayers); ++index) {
    VipLeaderboardPlayer& row = *_leaderboardPlayers[index];
    // A group larger than the list shows its first rows only.
    if (index >= std::ssize(players)) {
      row.SetActive(false);
      continue;
    }
    row.SetPlayerData(players[index], *_currentTournament, [screen] {
      if (screen) screen->OpenChangeNamePopup();
    });
  }
  _smallLeaderboard->SetSmallLeaderboardData(players, isInit);
}

// Rows are filled, hidden, then brought in from kOpenMs on, kRowMs apart: of 20 players the first
// shows after about 700 ms and the last after 700 + 19 * 100 = 2600 ms.
Task<> VipLeaderboard::ShowLeaderboard() {
  _openVipButton->SetInteractable(false);
  SetPLayersData(false);
  for (const Ref<VipLeaderboardPlayer>& row : _leaderboardPlayers)
    row->SetActive(false);
  _animator->SetTrigger("open");
  if (_sfxBridge) _sfxBridge->PlayOpenLeaderboardSfx();
  co_await WaitMs(kOpenMs);
  // Read after the wait, as another refresh may have replaced or cleared the tournament by then;
  // null counts as no players.
  const int shown = _currentTournament ? static_cast<int>(_currentTournament->players.size()) : 0;
  for (int index = 0; index < std::ssize(_leaderboardPlayers) && index < shown; ++index) {
    _leaderboardPlayers[index]->SetActive(true);
    _leaderboardPlayers[index]->RowAnimator().Play("show");
    co_await WaitMs(kRowMs);
  }
}

void VipLeaderboard::CloseLeaderboard() {
  _animator->SetTrigger("hide");
  // Asked from the manager again, as it may hold another week than the one the rows were filled
  // from.
  const TournamentPtr week = Get<TournamentManager>().GetVipTournament();
  if (week && week->status == TOURNAMENT_STATUS::OFFLINE_FINISHED && _vipScreenService) {
    _vipScreenService->ExitVipWithoutUpdating();
  }
}

void VipLeaderboard::EnableButton() { _openVipButton->SetInteractable(true); }

// Goes from the last row up and keeps the first three: with 20 players, rows 19 to 3 leave 100 ms
// apart, and with three or fewer none does.
Task<> VipLeaderboard::HidePlayers() {
  const int shown = _currentTournament ? static_cast<int>(_currentTournament->players.size()) : 0;
  for (int index = std::min(shown, kRows) - 1; index >= kKeptRows; --index) {
    _leaderboardPlayers[index]->HidePlayer();
    co_await WaitMs(kRowMs);
  }
}

void VipLeaderboard::ShowLeaderboardMainObject() { _mainLeaderboardObject->SetActive(true); }

void VipLeaderboard::HideLeaderboardMainObject() { _mainLeaderboardObject->SetActive(false); }

// Gives up the main object's raised sort order; the flag makes later calls do nothing.
void VipLeaderboard::DestroyCanvas() {
  if (std::exchange(_hasOwnLayer, false)) _mainLeaderboardObject->ClearSortOrder();
}

void VipLeaderboard::PlayPlayerHitAnimation() {
  _smallLeaderboard->PlayPlayerHitAnimation();
  SetPLayersData(false);
}

void VipLeaderboard::OpenProfile(const SocialUser& user) {
  Get<SFXManager>().PlayGenericTap();
  // There is no friends service until the friends zone is unlocked.
  const Ref<FriendsManager> friends = Get<DataManager>().friendsManager;
  if (const auto known = friends ? friends->GetFriendByUserId(user.userId) : std::nullopt) {
    _friendProfile->SetActive(true);
    _friendProfile->SetProfileData(*known);
    return;
  }
  // The user passed in is const, so a copy carries the status. Without a friends service the
  // player counts as not a friend.
  SocialUser stranger = user;
  const bool isPending = friends && friends->IsPendingFriend(user.userId);
  stranger.friendStatus = isPending ? FRIEND_STATUS::PENDING : FRIEND_STATUS::NOT_FRIENDS;
  _nonFriendProfile->SetActive(true);
  _nonFriendProfile->SetProfileData(stranger);
}

void VipLeaderboard::OpenChangeNamePopup() {
  if (_vipScreenService) _vipScreenService->OpenChangeNamePopup();
}

void VipLeaderboard::SetLeaderboardTitle(int loungeId) {
  _smallLeaderboard->SetLeaderboardTitleById(loungeId);
}

}  // namespace mm
