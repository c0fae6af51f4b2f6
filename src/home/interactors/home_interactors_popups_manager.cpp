/*
 * Feeds a queue of popup scenes to the screen one at a time within a single home turn. `ShowPopup`
 * appends an entry and asks for a turn, `ExecuteHomeAction` loads the front scene, and each unload
 * drops the front and loads the next, until an empty queue resolves the turn. The entry on the
 * screen stays at the front until its scene has unloaded, so `_isShowing` implies a queue that is
 * not empty.
 */
#include "home/interactors/home_interactors_popups_manager.h"

#include <algorithm>

#include "engine/scene/scene_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "hosting/flow/popups_manager.h"
#include "hosting/flow/wexa_main.h"

namespace mm {

void HomeInteractorsPopupsManager::OnCreate() {
  _priority = POPUPS_PRIORITY;
  AddToHomesInteractorsList();
}

void HomeInteractorsPopupsManager::InitComponent() {
  HomeInteractorComponent::InitComponent();
  UpdateByPartiesMode();
}

void HomeInteractorsPopupsManager::UpdateByPartiesMode() {
  if (popupsDictionary.empty()) return DoneProccessingWithNoAction();
  // The turn is already asked for; asking again is this update's report.
  RequestHomeAction(true);
}

void HomeInteractorsPopupsManager::ExecuteHomeAction() {
  HomeInteractorComponent::ExecuteHomeAction();
  ShowFirstOrResolve();
}

void HomeInteractorsPopupsManager::ShowPopup(const std::string& sceneNameToShow,
                                             Callback<> action) {
  // The search includes the popup on the screen, since that one leaves the queue only after its
  // unload.
  const bool isQueued = std::ranges::any_of(popupsDictionary, [&](const QueuedPopup& popup) {
    return popup.sceneName == sceneNameToShow && popup.loaded.IsSameAs(action);
  });
  if (isQueued) return;
  popupsDictionary.push_back({sceneNameToShow, std::move(action)});
  RequestHomeAction(true);
}

void HomeInteractorsPopupsManager::HidePopup(std::string sceneNameToHide, Callback<> action) {
  if (sceneNameToHide.empty() && !popupsDictionary.empty())
    sceneNameToHide = popupsDictionary.front().sceneName;
  // A scene that is not loaded is left alone, and `action` does not run.
  if (!Scenes().IsLoaded(sceneNameToHide)) return;
  Get<WexaMain>().UnloadScene(sceneNameToHide, {this, [this, sceneNameToHide, action] {
                                                  OnPopupUnloaded(sceneNameToHide, action);
                                                }});
}

void HomeInteractorsPopupsManager::OnPopupUnloaded(const std::string& sceneName,
                                                   const Callback<>& action) {
  // `_isShowing` is tested first because `front()` on an empty deque is undefined.
  if (!_isShowing || popupsDictionary.front().sceneName != sceneName) {
    return Find<MainSceneManager>()->popupsManager->HidePopup(sceneName, action);
  }
  // Runs while the entry is still in front and counts as showing, so a popup queued by `action`
  // waits behind it instead of loading now.
  action();
  popupsDictionary.pop_front();
  _isShowing = false;
  ShowFirstOrResolve();
}

void HomeInteractorsPopupsManager::ShowFirstOrResolve() {
  if (popupsDictionary.empty()) return HomeActionResolved();
  // A resolution that nobody was asked for gives this turn a second time.
  if (_isShowing) return;
  // Set before the load starts, so that a repeated turn in the meantime does not load the scene
  // twice.
  _isShowing = true;
  Get<WexaMain>().LoadScene(popupsDictionary.front().sceneName, true,
                            popupsDictionary.front().loaded);
}

void HomeInteractorPopupComponent::PopupResolved() {
  Find<HomeInteractorsManager>()->HidePopup("");
}

}  // namespace mm
