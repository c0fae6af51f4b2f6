#pragma once

#include <array>

#include "games/flood/scene_authored/game_record.h"
#include "hosting/records/game_id.h"
#include "tools/drive/harness.h"

namespace mm::flood::scene_authored {

// The app with this version of the flood game in the flood game's place.
inline HarnessOptions ThisVersion(HarnessOptions options = {}) {
  static const std::array games = [] {
    std::array records = kGames;
    for (GameRecord& record : records) {
      if (record.id != game_id::kFlood) continue;
      record.levels = kLevels;
      record.makeGame = &MakeGame;
      record.makeBot = &MakeBot;
    }
    return records;
  }();
  options.games = games;
  return options;
}

}  // namespace mm::flood::scene_authored
