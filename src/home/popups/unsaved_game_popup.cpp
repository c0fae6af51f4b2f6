/*
 * Polls the save error on each update; a popup that could not be opened leaves the flag down, so
 * the next update tries again.
 */
#include "home/popups/unsaved_game_popup.h"

#include "home/screen/home_manager.h"
#include "platform/preferences.h"

namespace mm {

void UnsavedGameNotice::Update() {
  if (Prefs().CommitError().empty()) {
    _isTold = false;
    return;
  }
  if (_isTold) return;
  Ref<HomeManager> home = Find<HomeManager>();
  if (home && home->CanShowPopupOnHome())
    _isTold = home->OpenHomePopup(UnsavedGamePopup::kSceneName);
}

}  // namespace mm
