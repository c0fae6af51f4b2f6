#pragma once

#include <vector>

#include "core/settings/game.h"
#include "core/settings/game_booster.h"
#include "core/settings/user_scene.h"

// Three sections of the settings also hold the player's progress. These carry it over from the
// stored rows into new ones; everything else is the new rows'.

namespace mm {

void UpdateSceneSettings(std::vector<UserScene>& scenes, const std::vector<UserScene>& stored,
                         int currentScene, DateTime now);
void UpdateGamesSettings(std::vector<Game>& games, const std::vector<Game>& stored);
void UpdateGameBoosterSettings(std::vector<GameBooster>& boosters,
                               const std::vector<GameBooster>& stored);

}  // namespace mm
