#include "hosting/hosting_scenes.h"

#include "engine/scene/scene_list.h"

namespace mm {

void AddHostingScenes(SceneList& /*scenes*/) {}

}  // namespace mm
