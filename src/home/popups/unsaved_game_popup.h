#pragma once

#include "engine/core/object.h"
#include "home/popups/notice_popup.h"

namespace mm {

// "UnsavedGamePopup": tells the player that the game could not be saved, and how to mend it.
class UnsavedGamePopup : public NoticePopup {
 public:
  static constexpr char kSceneName[] = "UnsavedGamePopup";

  UnsavedGamePopup()
      : NoticePopup({.title = "Not Saved",
                     .picture = "home/unsaved",
                     .host = "characters/noah_idle_04_lookingAtTopUI",
                     .text = "There is no room left to save your game. Free some space on this "
                             "device and your progress will be saved."}) {}
};

// Opens the popup on the home once, when saving first fails; once a save succeeds again, a later
// failure is told again.
class UnsavedGameNotice : public Object {
 protected:
  void Update() override;

 private:
  bool _isTold = false;
};

}  // namespace mm
