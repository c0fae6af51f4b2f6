#pragma once

#include <vector>

#include "core/settings/player_rank.h"
#include "engine/core/object.h"

namespace mm {

// The world, country and friends rankings, as the hub's facades fetch and read them.
class ILeaderboard : public Object {
 public:
  // Starts a fetch.
  virtual void getLeaderboardData() = 0;
  virtual bool ShowLeaderboardData() const = 0;
  virtual std::vector<PlayerRank> getLeaderboardByGlobal() = 0;
  virtual std::vector<PlayerRank> getLeaderboardByCountry() = 0;
  virtual std::vector<PlayerRank> getLeaderboardByFriends() const = 0;
  // The player's name has changed: the next fetch sends it.
  virtual void SendChangedName() = 0;
};

}  // namespace mm
