#pragma once

#include <vector>
#include "core/data/data_storage.h"
#include "core/data/i_leaderboard.h"
#include "meta/events/leaderboard/leaderboard_data.h"

namespace mm {

using LeaderboardStorage = IDataStorage<LeaderboardData>;

// The world, country and friends rankings by disco balls, each with the player's own row as the
// device knows it.
class Leaderboard : public ILeaderboard {
 public:
  // The lists have changed since the leaderboard screen last drew them; the screen clears this.
  bool has_update = true;

  void SendChangedName() override { has_update = true; }

  // Starts a fetch, from one level before the screen unlocks.
  void getLeaderboardData() override;
  bool ShowLeaderboardData() const override;

  std::vector<PlayerRank> getLeaderboardByGlobal() override {
    return GetListData(leaderboardData.globalList);
  }
  std::vector<PlayerRank> getLeaderboardByCountry() override {
    return GetListData(leaderboardData.countryList);
  }
  std::vector<PlayerRank> getLeaderboardByFriends() const override { return CreateFriendsList(); }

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
  // Whether the player has set a picture and this row's is on the device.
  bool HasAvatarImage(const PlayerRank& row) const;
  void OnFriendsUpdateCheck(const std::vector<bool>& socialUpdate);
  void OnFriendStateChanged(int userId, FRIEND_STATUS friendState);

  LeaderboardData leaderboardData;
  LeaderboardStorage leaderboardStorage{*this, "new_leaderboard_data"};
};

}  // namespace mm
