#include "home/home_scenes.h"

#include "engine/scene/scene_list.h"

namespace mm {

void AddHomeScenes(SceneList& /*scenes*/) {}

}  // namespace mm
