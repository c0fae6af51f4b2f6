/*
 * Turns dragging of the main scene's pages on or off, and does nothing where no MainSceneManager
 * is found.
 */
#include "account/settings/pager_interaction.h"

#include "home/main_scene/main_scene_manager.h"
#include "home/main_scene/screen_pager.h"

namespace mm {

void SetPagerInteraction(const Object& context, bool interactable) {
  if (const Ref<MainSceneManager> main = context.Find<MainSceneManager>()) {
    main->Pager().ToggleInteraction(interactable);
  }
}

}  // namespace mm
