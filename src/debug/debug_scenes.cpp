/*
 * Registers the testers' games page under its scene name, at the popups' sort order.
 */
#include "debug/debug_scenes.h"

#include "debug/backdoor_games_container.h"
#include "engine/scene/scene_list.h"
#include "kit/sort_orders.h"

namespace mm {

void AddDebugScenes(SceneList& scenes) {
  scenes.Add<BackdoorGamesContainer>(BackdoorGamesContainer::kSceneName, kit::Order::Popup);
}

}  // namespace mm
