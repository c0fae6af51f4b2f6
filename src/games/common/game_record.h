#pragma once

#include <memory>
#include <string_view>

#include "games/common/level_list.h"
#include "games/common/level_wrap.h"
#include "hosting/hud/hud_mode.h"
#include "hosting/records/hosted_games.h"

namespace mm {

class AssetStore;
class Bot;
class GameRoot;

// Another version of a game that its shipped files may pick: its levels, and the data file (path
// and text) that picks it. The fuzzer mutates those levels with that file shipped.
struct OtherVersion {
  LevelList levels{};
  std::string_view pickerPath;
  std::string_view pickerText;
};

// All that the app, the host and the tools need to know of one mini-game. The registry holds one
// for every game id; a game that is not built yet has only its id and name.
struct GameRecord {
  // The settings' `game_id`.
  int id = 0;
  // The scene's name, under "Assets/Games/".
  std::string_view name;
  // Where its levels are shipped; the fuzzer mutates these files.
  LevelList levels{};
  // Layouts that the levels past the shipped list are made from, if any; the fuzzer mutates these
  // files too.
  LevelList pool{};
  // Which of `levels` a player's level plays, and the numbers that the host hears of it.
  LevelWrap wrap{};
  // How long the host waits to hear of a decided end.
  EndDelays endDelays{};
  HudMode hud{};
  // What a play-on clears when the board has run out of space.
  SpaceRevive spaceRevive = SpaceRevive::Rows;
  // Null while the game is not built.
  std::unique_ptr<GameRoot> (*makeGame)() = nullptr;
  // For a game whose shipped files pick one of its versions: makes the one that they pick, in
  // place of `makeGame`, each time its scene loads.
  std::unique_ptr<GameRoot> (*makeChosenVersion)(const AssetStore& assets) = nullptr;
  // The version that `makeChosenVersion` makes when the game's data file picks it; none when the
  // game has one version.
  OtherVersion otherVersion{};
  // Plays its levels for `play`, `journey` and `monkey`; null for a game that has no bot.
  std::unique_ptr<Bot> (*makeBot)() = nullptr;
  // Plays them as a new player would, for the tuning of the early levels; null for none.
  std::unique_ptr<Bot> (*makeNoviceBot)() = nullptr;

  bool IsBuilt() const { return makeGame != nullptr; }
};

}  // namespace mm
