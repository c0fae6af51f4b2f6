/*
 * Fetches, stores and serves the rankings, putting the disco balls known to the device into the
 * player's own row. A successful fetch replaces the stored lists and raises has_update, which
 * changes among the friends raise too. The world and country getters pass their stored list
 * through CheckListIntegrity, which corrects the own row, may sort again and cuts the result. The
 * friends ranking is built anew from FriendsManager at each call and then takes the same path.
 */
#include "meta/events/leaderboard/leaderboard.h"

#include <algorithm>
#include "core/backend/async_http_client.h"
#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "meta/events/leaderboard/players_rank.h"
#include "social/friends/friends_manager.h"

namespace mm {
namespace {

constexpr int kTopRows = CONSTS::LEADERBOARD_AMOUNT;

// The sort is stable, so players with equal disco balls keep the order they came in. Ranks are
// numbered afterwards because they follow from the new order.
void RankByDiscoballs(std::vector<PlayerRank>& rows) {
  std::ranges::stable_sort(rows, std::greater(),
                           [](const PlayerRank& row) { return row.user.discoballs; });
  NumberRanks(rows);
}

}  // namespace

void Leaderboard::OnCreate() {
  DataManager& hub = Get<DataManager>();
  hub.OnFriendZoneUpdate.Subscribe(*this, &Leaderboard::OnFriendsUpdateCheck);
  hub.OnFriendStateChanged.Subscribe(*this, &Leaderboard::OnFriendStateChanged);
  LoadData();
}

// With nothing stored, value_or hands back the current lists, so they stay as they are.
void Leaderboard::LoadData() {
  leaderboardData = leaderboardStorage.Load().value_or(leaderboardData);
}

void Leaderboard::SaveData(const LeaderboardData& data) const { leaderboardStorage.Save(data); }

// The second test opens the data one level early: with an unlock level of 10 it holds from level
// 9, so a list can be there when the screen opens.
bool Leaderboard::ShowLeaderboardData() const {
  DataManager& hub = Get<DataManager>();
  return hub.IsFeatureUnlocked(FEATURES::LEADERBOARD) ||
         hub.UserData().currentLevel >= hub.GetFeatureUnlockLevel(FEATURES::LEADERBOARD) - 1;
}

void Leaderboard::getLeaderboardData() {
  if (ShowLeaderboardData()) AsyncLeaderBoardData();
}

// A failed or empty reply leaves the lists and the stored copy untouched.
Task<> Leaderboard::AsyncLeaderBoardData() {
  const auto reply = co_await Get<AsyncHttpClient>().Get<LeaderboardDataDto>(
      ApiUrl("/leaderboard"), {UserToken::Get(*this)});
  // A real ranking holds at least the player.
  if (!reply || reply->globalList.empty()) co_return;
  has_update = true;
  leaderboardData = LeaderboardData::DtoToLeaderboard(*reply);
  SaveData(leaderboardData);
}

// The list is the stored one, not a copy, so corrections made by CheckListIntegrity stay in it for
// the next call. An empty list yields a single row with the player at rank 1.
std::vector<PlayerRank> Leaderboard::GetListData(std::vector<PlayerRank>& list) const {
  return list.empty() ? CreateUserObject() : CheckListIntegrity(list);
}

std::vector<PlayerRank> Leaderboard::CreateUserObject() const {
  const Userdata& profile = Get<DataManager>().UserData();
  PlayerRank row({}, 1, true);
  row.user.name = profile.name;
  row.user.countryIso = profile.country_iso;
  row.user.avatarUrl = profile.avatar_url;
  row.user.discoballs = profile.discoballs;
  row.user.badgeId = profile.badge_id;
  row.user.showAvatar = HasAvatarImage(row);
  return {row};
}

// The own row goes in first and the sort is stable, so the player stands ahead of friends with the
// same count. The friends' rank 0 is a placeholder until the rows are ranked.
std::vector<PlayerRank> Leaderboard::CreateFriendsList() const {
  std::vector<PlayerRank> rows = CreateUserObject();
  if (const Ref<FriendsManager> friends = Get<DataManager>().friendsManager) {
    for (const SocialUser& user : friends->friendsList()) {
      rows.emplace_back(user, 0, false);
    }
  }
  RankByDiscoballs(rows);
  return CheckListIntegrity(rows);
}

std::vector<PlayerRank> Leaderboard::CheckListIntegrity(std::vector<PlayerRank>& list) const {
  PlayerRank* ownRow = FindOwnRow(list);
  // Without an own row there is nothing to correct, and the list is returned uncut.
  if (!ownRow) return list;
  const int discoballs = Get<DataManager>().UserData().discoballs;
  if (ownRow->user.discoballs != discoballs) {
    ownRow->user.discoballs = discoballs;
    if (ownRow->rank <= kTopRows || list.back().user.discoballs < discoballs) {
      RankByDiscoballs(list);
      // Sorting moves the rows within the vector, so the old pointer may now point at another
      // player.
      ownRow = FindOwnRow(list);
    }
  }
  UpdateUserDataFromClient(*ownRow);
  // A player outside the top comes in one more row, behind it.
  const int shown =
      std::min<int>(std::ssize(list), ownRow->rank > kTopRows ? kTopRows + 1 : kTopRows);
  // The minimum keeps the end iterator inside a short list: 7 rows give 7.
  return {list.begin(), list.begin() + shown};
}

void Leaderboard::UpdateUserDataFromClient(PlayerRank& ownRow) const {
  PlayersRank::UpdateUserDataFromClient(ownRow, Get<DataManager>().UserData(),
                                        HasAvatarImage(ownRow));
}

bool Leaderboard::HasAvatarImage(const PlayerRank& row) const {
  return PlayersRank::HasOwnAvatar(*this) &&
         Get<AssetDownloader>().CheckForImage(row.user.avatarUrl);
}

void Leaderboard::OnFriendsUpdateCheck(const std::vector<bool>& socialUpdate) {
  constexpr auto kFriends = static_cast<size_t>(SOCIAL_SECTION::FRIENDS);
  // The flags are indexed by section; the size test covers a vector too short to hold the friends
  // flag.
  if (kFriends < socialUpdate.size() && socialUpdate[kFriends]) has_update = true;
}

void Leaderboard::OnFriendStateChanged(int userId, FRIEND_STATUS friendState) {
  if (friendState != FRIEND_STATUS::NOT_FRIENDS) return;
  std::vector<PlayerRank>& rows = leaderboardData.friendsList;
  const auto row =
      std::ranges::find(rows, userId, [](const PlayerRank& each) { return each.user.userId; });
  if (row == rows.end()) return;
  rows.erase(row);
  has_update = true;
}

}  // namespace mm
