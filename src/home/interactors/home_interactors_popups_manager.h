#pragma once

#include <deque>
#include <string>

#include "engine/core/event.h"
#include "home/interactors/home_interactor_component.h"

namespace mm {

// Shows the popup scenes that wait for the home one after the other, all in one turn.
class HomeInteractorsPopupsManager : public HomeInteractorComponent {
 public:
  // `action` runs when the scene has loaded. The same name with the same action is queued once.
  void ShowPopup(const std::string& sceneNameToShow, Callback<> action = {});
  // The empty name means the first of the queue. A popup that is not of this queue is handed on
  // to the app's.
  void HidePopup(std::string sceneNameToHide, Callback<> action = {});

  void InitComponent() override;
  void UpdateByPartiesMode() override;
  void ExecuteHomeAction() override;

 private:
  struct QueuedPopup {
    std::string sceneName;
    Callback<> loaded;
  };

  void OnCreate() override;
  void ShowFirstOrResolve();
  void OnPopupUnloaded(const std::string& sceneName, const Callback<>& action);

  std::deque<QueuedPopup> popupsDictionary;
  // The first of the queue is on the screen.
  bool _isShowing = false;
};

// A part of a popup scene that can close the popup which the home's queue is showing.
class HomeInteractorPopupComponent : public Node {
 public:
  void PopupResolved();
};

}  // namespace mm
