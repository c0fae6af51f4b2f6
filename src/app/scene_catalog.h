#pragma once

#include "engine/scene/scene_list.h"
#include "games/game_registry.h"

namespace mm {

// Every scene of the game, in build order, with a scene for each game of `games` that is built.
SceneList AllScenes(GameRecords games = kGames);

}  // namespace mm
