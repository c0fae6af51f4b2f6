#pragma once

#include <utility>
#include <vector>

namespace mm {

// How a play-on makes room on a board that ran out of space, as the fail banner words it.
enum class SpaceRevive {
  Rows,
  Tiles,
  // The tile match clears the end of its tray.
  Tray,
};

// A mini-game as the layers under the games know it.
struct HostedGame {
  int id = 0;
  SpaceRevive spaceRevive = SpaceRevive::Rows;
};

// The games of this build, in the order of their ids. The app makes it from the games' registry,
// so that the host, the deck and the testers' screens keep no list of their own.
class HostedGames {
 public:
  explicit HostedGames(std::vector<HostedGame> games) : _games(std::move(games)) {}

  const std::vector<HostedGame>& All() const { return _games; }
  // Null for an id that no game has.
  const HostedGame* Find(int gameId) const;

 private:
  std::vector<HostedGame> _games;
};

}  // namespace mm
