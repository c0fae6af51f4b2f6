#pragma once

namespace mm {

class SceneList;

void AddHomeScenes(SceneList& scenes);

}  // namespace mm
