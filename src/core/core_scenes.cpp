#include "core/core_scenes.h"

#include "engine/scene/scene_list.h"

namespace mm {

void AddCoreScenes(SceneList& /*scenes*/) {}

}  // namespace mm
