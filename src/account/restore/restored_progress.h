#pragma once

#include <vector>

#include "account/restore/progress_records.h"

namespace mm {

struct Game;
struct GameBooster;
struct UserScene;

// These bring the device's lists in line with a restored account, and store nothing. Of rows that
// repeat an id, the first counts.

void UpdateUserScenes(std::vector<UserScene>& scenes, const ResponseScenes& restored,
                      int currentSceneId, float sceneProgress);
void UpdateUserGames(std::vector<Game>& games, const std::vector<ResponseGames>& restored);
void UpdateUserBoosters(std::vector<GameBooster>& boosters,
                        const std::vector<ResponseBoosters>& restored, int discoballs);

}  // namespace mm
