/*
 * Closes the offline notice through the main scene's popup manager instead of the home's.
 */
#include "home/popups/offline_popup.h"

#include "home/main_scene/main_scene_manager.h"
#include "hosting/flow/popups_manager.h"

namespace mm {

void OfflinePopup::Hide() { Find<MainSceneManager>()->popupsManager->HidePopup(Name()); }

}  // namespace mm
