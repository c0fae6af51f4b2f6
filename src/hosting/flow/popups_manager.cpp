/*
 * Keeps one queued popup scene on screen at a time: ShowPopup loads a scene only when its entry is
 * alone in the queue, and HidePopup loads the next one when it removes the front.
 */
#include "hosting/flow/popups_manager.h"

#include <algorithm>

#include "hosting/flow/wexa_main.h"

namespace mm {

void PopupsManager::ShowPopup(const std::string& sceneNameToShow, Callback<> callbackAction) {
  popupsQueue.push_back({sceneNameToShow, std::move(callbackAction)});
  if (popupsQueue.size() == 1) LoadPopup();
}

void PopupsManager::HidePopup(const std::string& sceneNameToHide, Callback<> unloadAction) {
  auto& wexaMain = Get<WexaMain>();
  if (wexaMain.IsSceneCurrentlyLoaded(sceneNameToHide)) {
    wexaMain.UnloadScene(sceneNameToHide, std::move(unloadAction));
  } else {
    unloadAction();
  }

  // The first entry of that name goes, so a scene queued twice keeps its later turn.
  const auto entry = std::ranges::find(popupsQueue, sceneNameToHide, &QueuedPopup::sceneName);
  if (entry == popupsQueue.end()) return;
  // Read before the erase, which invalidates `entry`. Removing a waiting popup must not load the
  // front one again.
  const bool wasShown = entry == popupsQueue.begin();
  popupsQueue.erase(entry);
  if (wasShown && !popupsQueue.empty()) LoadPopup();
}

void PopupsManager::ShowInnerPopup(const std::string& sceneNameToShow, Callback<> openingAction) {
  Get<WexaMain>().LoadScene(sceneNameToShow, true, std::move(openingAction));
}

bool PopupsManager::IsPopupShownNow(const std::string& sceneName) const {
  return !popupsQueue.empty() && popupsQueue.front().sceneName == sceneName;
}

void PopupsManager::LoadPopup() {
  const QueuedPopup& head = popupsQueue.front();
  Get<WexaMain>().LoadScene(head.sceneName, true, head.loaded);
}

}  // namespace mm
