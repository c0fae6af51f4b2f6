#include "meta/vip_board/home/vip_league_entrance_popup.h"

#include "home/main_scene/main_scene_manager.h"
#include "hosting/flow/popups_manager.h"
#include "meta/vip_board/home/vip_league_button_manager.h"

namespace mm {

void VIPLeagueEntrancePopup::Hide() {
  Find<MainSceneManager>()->popupsManager->HidePopup(Name());
  Find<VIPLeagueButtonManager>()->OnButtonPressed();
}

}  // namespace mm
