#pragma once

#include <deque>
#include <string>

#include "engine/core/object.h"

namespace mm {

// The main scene's popup queue: it shows popup scenes one at a time, oldest first.
class PopupsManager : public Object {
 public:
  // `callbackAction` runs when the popup's turn has come and its scene has loaded.
  void ShowPopup(const std::string& sceneNameToShow, Callback<> callbackAction = {});
  // `unloadAction` runs once the scene is gone, so it needs an owner outside it.
  void HidePopup(const std::string& sceneNameToHide, Callback<> unloadAction = {});
  // Opens the scene at once, outside the queue.
  void ShowInnerPopup(const std::string& sceneNameToShow, Callback<> openingAction = {});

  // The shown popup counts too.
  int GetPopupStackSize() const { return static_cast<int>(popupsQueue.size()); }
  bool IsPopupQueueEmpty() const { return popupsQueue.empty(); }
  bool IsPopupShownNow(const std::string& sceneName) const;

 private:
  struct QueuedPopup {
    std::string sceneName;
    Callback<> loaded;
  };

  void LoadPopup();

  // The front is the one shown.
  std::deque<QueuedPopup> popupsQueue;
};

}  // namespace mm
