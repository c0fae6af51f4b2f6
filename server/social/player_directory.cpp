/*
 * Reads the players and everybody's disco balls once, then answers look-ups by binary search,
 * which holds only while both lists stay in order.
 */
#include "server/social/player_directory.h"

#include <algorithm>

#include "server/backend.h"
#include "server/simulated_players.h"

namespace mm::server {

// The days are asked once: each asking reads the time zone's file again.
PlayerDirectory::PlayerDirectory(Backend& backend)
    : _days(backend.DaysOpen()), _players(backend.players.All()) {
  for (int id = 1; id <= kSimulatedPlayerCount; ++id) {
    _discoballs.push_back(SimulatedProfile(id, _days).discoballs);
  }
  for (const Player& player : _players) {
    _discoballs.push_back(player.profile.discoballs);
  }
  std::ranges::sort(_discoballs);
}

const Player* PlayerDirectory::Find(int id) const {
  // Yields the first player whose id is not below the one sought, hence the second check.
  const auto player = std::ranges::lower_bound(_players, id, {}, &Player::id);
  return player != _players.end() && player->id == id ? &*player : nullptr;
}

int PlayerDirectory::GlobalRank(int discoballs) const {
  // With 10, 20, 20, 30, both 20s rank 2.
  const auto ahead = std::ranges::upper_bound(_discoballs, discoballs);
  return 1 + static_cast<int>(_discoballs.end() - ahead);
}

}  // namespace mm::server
