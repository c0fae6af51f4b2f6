#pragma once

namespace mm {

class SceneList;

void AddCoreScenes(SceneList& scenes);

}  // namespace mm
