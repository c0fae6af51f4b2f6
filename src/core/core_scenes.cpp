/*
 * Registers the splash scene in the caller's list, under the splash screen's id and sort order.
 */
#include "core/core_scenes.h"

#include "core/boot/splash_manager.h"
#include "core/boot/splash_screen.h"
#include "engine/scene/scene_list.h"
#include "kit/sort_orders.h"

namespace mm {

void AddCoreScenes(SceneList& scenes) {
  scenes.Add<SplashManager>(SplashScreen::SCENE_ID, kit::Order::Splash);
}

}  // namespace mm
