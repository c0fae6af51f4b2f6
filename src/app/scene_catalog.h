#pragma once

#include "engine/scene/scene_list.h"
#include "games/game_registry.h"

namespace mm {

class AssetStore;

// Every scene of the game, in build order, with a scene for each game of `games` that is built. A
// game with versions picks one from `assets` as its scene loads.
SceneList AllScenes(const AssetStore& assets, GameRecords games = kGames);

}  // namespace mm
