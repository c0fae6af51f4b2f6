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
  if (_popups.empty()) return DoneProccessingWithNoAction();
  // The turn is already asked for; asking again is this update's report.
  RequestHomeAction(true);
}

void HomeInteractorsPopupsManager::ExecuteHomeAction() {
  HomeInteractorComponent::ExecuteHomeAction();
  ShowFirstOrResolve();
}

void HomeInteractorsPopupsManager::ShowPopup(const std::string& sceneNameToShow,
                                             Callback<> action) {
  const bool isQueued = std::ranges::any_of(_popups, [&](const QueuedPopup& popup) {
    return popup.sceneName == sceneNameToShow && popup.loaded.IsSameAs(action);
  });
  if (isQueued) return;
  _popups.push_back({sceneNameToShow, std::move(action)});
  RequestHomeAction(true);
}

void HomeInteractorsPopupsManager::HidePopup(std::string sceneNameToHide, Callback<> action) {
  if (sceneNameToHide.empty() && !_popups.empty()) sceneNameToHide = _popups.front().sceneName;
  if (!Scenes().IsLoaded(sceneNameToHide)) return;
  Get<WexaMain>().UnloadScene(sceneNameToHide, {this, [this, sceneNameToHide, action] {
                                                  OnPopupUnloaded(sceneNameToHide, action);
                                                }});
}

void HomeInteractorsPopupsManager::OnPopupUnloaded(const std::string& sceneName,
                                                   const Callback<>& action) {
  if (!_isShowing || _popups.front().sceneName != sceneName) {
    return Find<MainSceneManager>()->popupsManager->HidePopup(sceneName, action);
  }
  action();
  _popups.pop_front();
  _isShowing = false;
  ShowFirstOrResolve();
}

void HomeInteractorsPopupsManager::ShowFirstOrResolve() {
  if (_popups.empty()) return HomeActionResolved();
  // A resolution that nobody was asked for gives this turn a second time.
  if (_isShowing) return;
  _isShowing = true;
  Get<WexaMain>().LoadScene(_popups.front().sceneName, true, _popups.front().loaded);
}

void HomeInteractorPopupComponent::PopupResolved() {
  Find<HomeInteractorsManager>()->HidePopup("");
}

}  // namespace mm
