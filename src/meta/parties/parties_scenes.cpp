#include "meta/parties/parties_scenes.h"

#include "engine/scene/scene_list.h"

namespace mm {

void AddPartiesScenes(SceneList& /*scenes*/) {}

}  // namespace mm
