#include "cards/cards_scenes.h"

#include "engine/scene/scene_list.h"

namespace mm {

void AddCardsScenes(SceneList& /*scenes*/) {}

}  // namespace mm
