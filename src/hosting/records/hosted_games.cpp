/*
 * Finds the first game with an id; the pointer must not outlive this list.
 */
#include "hosting/records/hosted_games.h"

#include <algorithm>

namespace mm {

const HostedGame* HostedGames::Find(int gameId) const {
  const auto game = std::ranges::find(_games, gameId, &HostedGame::id);
  return game == _games.end() ? nullptr : &*game;
}

}  // namespace mm
