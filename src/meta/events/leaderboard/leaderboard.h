#pragma once

#include <vector>
#include "core/data/data_storage.h"
#include "engine/core/object.h"
#include "meta/events/leaderboard/leaderboard_data.h"

namespace mm {

using LeaderboardStorage = IDataStorage<LeaderboardData>;

// The world, country and friends rankings by disco balls, each with the player's own row as the
// device knows it.
class Leaderboard : public Object {
 public:
  // The lists have changed since the leaderboard screen last drew them; the screen clears this.
  bool has_update = true;

  // Starts a fetch, from one level before the screen unlocks.
  void getLeaderboardData();
  bool ShowLeaderboardData() const;

  std::vector<PlayerRank> getLeaderboardByGlobal() {
    return GetListData(leaderboardData.globalList);
  }
  std::vector<PlayerRank> getLeaderboardByCountry() {
    return GetListData(leaderboardData.countryList);
  }
  std::vector<PlayerRank> getLeaderboardByFriends() const { return CreateFriendsList(); }

  void LoadData();
  void SaveData(const LeaderboardData& data) const;

 protected:
  void OnCreate() override;

 private:
  Task<> AsyncLeaderBoardData();
  std::vector<PlayerRank> GetListData(std::vector<PlayerRank>& list) const;
  std::vector<PlayerRank> CreateUserObject() const;
  std::vector<PlayerRank> CreateFriendsList() const;
  std::vector<PlayerRank> CheckListIntegrity(std::vector<PlayerRank>& list) const;
  void UpdateUserDataFromClient(PlayerRank& ownRow) const;
  void OnFriendsUpdateCheck(const std::vector<bool>& socialUpdate);
  void OnFriendStateChanged(int userId, FRIEND_STATUS friendState);

  LeaderboardData leaderboardData;
  LeaderboardStorage leaderboardStorage{*this, "new_leaderboard_data"};
};

}  // namespace mm
