#pragma once

#include <vector>

#include "server/accounts/players.h"

namespace mm::server {

class Backend;

// Every player's standing as one answer sees it: the real players and the disco balls of all,
// real and simulated, read once however many profiles the answer holds.
class PlayerDirectory {
 public:
  explicit PlayerDirectory(Backend& backend);

  // The backend's, as of this answer: a simulated player's profile depends on it.
  int DaysOpen() const { return _days; }
  const Player* Find(int id) const;
  // 1, and one more for each player with more disco balls.
  int GlobalRank(int discoballs) const;

 private:
  int _days;
  std::vector<Player> _players;  // By id.
  std::vector<int> _discoballs;  // Of all, fewest first.
};

}  // namespace mm::server
