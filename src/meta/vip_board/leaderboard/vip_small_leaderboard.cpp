/*
 * Builds a ladder of place anchors and keeps the players' pictures on it: fixed ones for the top
 * places, and one travelling marker for the player's own place. New standings fill the top
 * pictures, then find the highlighted row and send the marker to the anchor of its rank. The
 * marker remembers its last place, which decides whether it jumps or animates. Anchors are stored
 * in place order, so place n is found at index n - 1 throughout.
 */
#include "meta/vip_board/leaderboard/vip_small_leaderboard.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/widgets/ui_badge.h"
#include "kit/kit.h"
#include "meta/events/tournaments/tournament_manager.h"
#include "meta/vip_board/leaderboard/avatar_address.h"

namespace mm {
namespace {

constexpr float kLadderWidth = 760;
constexpr float kTopGap = 130;
constexpr float kMarkerScale = 0.5f;
// A place's medal sits on its picture's lower corner, on the side away from the panel's right
// rim, and at this width its number stands 30 units high.
constexpr Vec2 kMedalAt{-48, -40};
constexpr float kMedalWidth = 72;

}  // namespace

// The clips act on the picture inside this node, while UpdatePlace moves the node itself, so a hop
// or spin can run during the move. The hit clip swells from 0.5 to 0.675 and ends at 0.5 again,
// the scale the picture was built with.
void VipSmallLeaderboardPlayer::Build() {
  _profileImage = Placed(Add<UIBadge>(), {.scale = kMarkerScale});
  _animator = Make<Animator>();
  _animator->Define("icon_hit", Clip(0.4f).Scale(*_profileImage, {{0, kMarkerScale},
                                                                  {0.12f, kMarkerScale * 1.35f},
                                                                  {0.4f, kMarkerScale}}));
  _animator->Define("top_up", Clip(0.5f).Rotation(*_profileImage, {{0, 0}, {0.5f, kFullTurn}}));
  _animator->Define("player_up", Clip(0.5f).Y(*_profileImage, {{0, 0}, {0.25f, 40}, {0.5f, 0}}));
  _animator->Define("player_down", Clip(0.5f).Y(*_profileImage, {{0, 0}, {0.25f, -30}, {0.5f, 0}}));
}

void VipSmallLeaderboardPlayer::SetData(const std::string& pictureAddress, int userId, bool isOwn) {
  // The player's own picture needs neither the address nor the id, so both are ignored here.
  if (isOwn) return _profileImage->SetMyPlayerProfilePic();
  _profileImage->SetFriendProfilePic(IsWebAddress(pictureAddress), pictureAddress,
                                     FriendAvatar(*this, userId));
}

void VipSmallLeaderboardPlayer::UpdatePlace(int place, Node& anchor) {
  const Vec2 target = anchor.GlobalPosition();
  // -1 means not placed yet. The first placing, or a repeat of the same place, jumps straight to
  // the anchor; only a real change of place animates.
  if (_currentPlace == -1 || _currentPlace == place) {
    SetGlobalPosition(target);
  } else {
    // Arriving in the first three spins the picture. Elsewhere a larger number is a worse place:
    // from 8 to 11 dips, from 11 to 8 hops up.
    if (place < 4) {
      _animator->SetTrigger("top_up");
    } else {
      SetActive(true);
      _animator->SetTrigger(place > _currentPlace ? "player_down" : "player_up");
    }
    Animate(*this).MoveToGlobal(target, kMoveSeconds).SetEase(Ease::InOutSine);
  }
  // Stored last, because the choices above compare the new place with the old one.
  _currentPlace = place;
}

void VipSmallLeaderboardPlayer::PlayPlayerHitAnimation() {
  Get<SFXManager>().PlayEffect("vip_board/icon_hit");
  _animator->SetTrigger("icon_hit");
}

void VipSmallLeaderboard::Build() {
  Place({.name = "VipSmallLeaderboard", .width = 900, .height = 250});
  kit::Panel(*this, kit::Surface::Vip, {.at = {0, -30}, .width = 900, .height = 170});
  _titleImage = kit::Picture(*this, "vip_board/title_1", {.at = {0, 80}, .height = 100});
  Node& ladder = kit::Group(*this, {.name = "Ladder", .at = {0, -30}, .width = kLadderWidth});
  ladder.Add<ColorFill>(kit::Gold.lip, kit::Gold.bottom)
      .Place({.width = kLadderWidth, .height = 10});
  // Place 1 stands at the right; the first three apart from the rest.
  const float pitch = (kLadderWidth - 2 * kTopGap) / static_cast<float>(kPlaces - TOP_PLAYERS);
  for (int place = 1; place <= kPlaces; ++place) {
    // With a pitch of 500 / 17, about 29.4, places 1 to 3 stand at 380, 250 and 120, place 4 at
    // about 90.6 and place 20 at -380, the ladder's left end.
    const float x =
        place <= TOP_PLAYERS
            ? kLadderWidth / 2 - static_cast<float>(place - 1) * kTopGap
            : kLadderWidth / 2 - 2 * kTopGap - static_cast<float>(place - TOP_PLAYERS) * pitch;
    _allRanks.push_back(kit::Group(ladder, {.at = {x, 0}}));
    if (place > TOP_PLAYERS) {
      auto& tick = kit::Disc(ladder, kit::Gold, {.at = {x, 0}, .width = 16});
      _bottomRanks.push_back(tick);
    }
  }
  for (int index = 0; index < TOP_PLAYERS; ++index) {
    Node& slot = *_allRanks[index];
    _smallPlayers[index] = slot.Add<VipSmallLeaderboardPlayer>();
    kit::Picture(slot, "vip_board/place_" + std::to_string(index + 1),
                 {.at = kMedalAt, .width = kMedalWidth});
  }
  // Hidden until standings with a highlighted row arrive.
  _myPlayer =
      Placed(ladder.Add<VipSmallLeaderboardPlayer>(), {.name = "OwnMarker", .active = false});
  // Index 0 puts the marker's backing before the player's picture among the children, so that it
  // does not cover the face.
  kit::Picture(*_myPlayer, "vip_board/marker", {.at = {0, 6}, .width = 112}).SetIndexInParent(0);
}

void VipSmallLeaderboard::SetSmallLeaderboardData(const std::vector<PlayerRank>& players,
                                                  bool isInit) {
  for (const Ref<Node>& rank : _bottomRanks)
    rank->SetActive(true);
  // Bounded by the list as well, since a week may have fewer than three players.
  for (int index = 0; index < TOP_PLAYERS && index < std::ssize(players); ++index) {
    const PlayerRank& player = players[index];
    // An empty address stands for a player who does not show an avatar.
    _smallPlayers[index]->SetData(player.user.showAvatar ? player.user.avatarUrl : std::string(),
                                  player.user.userId, player.highlight);
  }
  const auto own = std::ranges::find_if(players, &PlayerRank::highlight);
  // Without a highlighted row there is no own place to mark. The remembered place stays as it was.
  if (own == players.end()) {
    _myPlayer->SetActive(false);
    return;
  }
  if (own->rank > TOP_PLAYERS) {
    _myPlayer->SetData(own->user.avatarUrl, own->user.userId, true);
    _myPlayer->SetActive(true);
  } else if (isInit) {
    // A top slot already shows the player's own picture, so the marker starts hidden there. On a
    // later update its visibility is left alone, so a marker climbing from place 5 to 3 is seen
    // arriving.
    _myPlayer->SetActive(false);
  }
  // Ranks outside 1 to 20 have no anchor, so the marker is not moved for them.
  if (own->rank >= 1 && own->rank <= std::ssize(_allRanks)) {
    _myPlayer->UpdatePlace(own->rank, *_allRanks[own->rank - 1]);
  }
}

void VipSmallLeaderboard::SetLeaderboardTitleById(int loungeId) {
  // Other ids keep the title already shown.
  if (loungeId < 1 || loungeId > 3) return;
  _titleImage->SetSprite("vip_board/title_" + std::to_string(loungeId));
}

void VipSmallLeaderboard::PlayPlayerHitAnimation() {
  const TournamentPtr week = Get<TournamentManager>().GetVipTournament();
  // The rank is optional; without a week or a rank there is no picture to hit.
  if (!week || !week->rank) return;
  const int place = *week->rank;
  // The place comes from the tournament, not from the last list shown. Below the top three the
  // marker plays the hit; place 2 plays it on the picture at index 1.
  if (place > TOP_PLAYERS) return _myPlayer->PlayPlayerHitAnimation();
  if (place >= 1) _smallPlayers[place - 1]->PlayPlayerHitAnimation();
}

}  // namespace mm
