#pragma once

#include "engine/scene/scene_list.h"

namespace mm {

// Every scene of the game, in build order.
SceneList AllScenes();

}  // namespace mm
