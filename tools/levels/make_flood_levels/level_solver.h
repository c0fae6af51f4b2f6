#pragma once

#include <optional>
#include <vector>

#include "games/flood/model/level_player_data.h"
#include "games/flood/model/tile_library.h"
#include "games/flood/rules/rules_host.h"

namespace mm::flood {

// Plays without a screen; only the win matters.
class SilentHost : public RulesHost {
 public:
  void UpdateMoves(int /*change*/) override {}
  int MovesShown() const override { return 0; }
  // The first outcome ends the level, as in the game.
  void OnLevelFinished(bool success, FailMode /*failMode*/) override {
    won = success;
    ended = true;
  }
  bool IsLevelEnded() const override { return ended; }

  bool won = false;
  bool ended = false;
};

// Colour turns that win the level within `moveLimit` taps, found by trying every colour two
// turns ahead and keeping the one that covers most; nothing when that search finds no win. A
// found list proves the level can be won; a missing one does not prove it cannot.
std::optional<std::vector<int>> FindWinningColors(const LevelPlayerData& level,
                                                  const TileLibrary& library, int moveLimit);

// Whether every tile can be reached from the starting shape through tiles that share a side.
bool EveryTileReachable(const LevelPlayerData& level, const TileLibrary& library);

}  // namespace mm::flood
