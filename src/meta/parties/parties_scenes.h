#pragma once

namespace mm {

class SceneList;

void AddPartiesScenes(SceneList& scenes);

}  // namespace mm
