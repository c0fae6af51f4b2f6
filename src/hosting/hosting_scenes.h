#pragma once

namespace mm {

class SceneList;

void AddHostingScenes(SceneList& scenes);

}  // namespace mm
