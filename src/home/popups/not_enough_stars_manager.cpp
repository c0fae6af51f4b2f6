/*
 * Draws the illustration of the stars notice, a card, an arrow and a star with the party's name
 * picture, and reports its opening and closing as screen events.
 */
#include "home/popups/not_enough_stars_manager.h"

#include "core/data/data_manager.h"
#include "home/modes/vip_home_manager.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"
#include "meta/parties/view/party_manager.h"

namespace mm {

void NotEnoughStarsManager::BuildPicture(Node& body) {
  Node& steps = kit::Panel(body, kit::Surface::Lavender, {.width = 780, .height = 300});
  kit::Picture(steps, "icons/card", {.at = {-235, 0}, .height = 220, .rotation = 8});
  kit::Picture(steps, "icons/arrow", {.at = {-15, 0}, .width = 130});
  kit::Rays(steps, kit::Gold.top, {.at = {220, 0}, .width = 340});
  kit::Pulse(kit::Picture(steps, "icons/star", {.at = {220, 0}, .width = 220}));

  const HomeManager& home = *Find<HomeManager>();
  // VIP mode takes picture 0 in place of the current party's id, giving NamesImages/0.
  const int partyId =
      home.vIPHomeManager->IsVipModeState() ? 0 : home.partyManager->CurrentPartyId();
  kit::Picture(body, "NamesImages/" + std::to_string(partyId), {.width = 680, .height = 190});
}

void NotEnoughStarsManager::OnCreate() {
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::NOT_ENOUGH_STARS, SCREEN_TYPE::TASKS, false);
}

void NotEnoughStarsManager::Hide() {
  // Same event as in OnCreate with the two screens swapped; it is sent before the base closes the
  // scene.
  Get<DataManager>().sendScreenEvent(SCREEN_TYPE::TASKS, SCREEN_TYPE::NOT_ENOUGH_STARS, false);
  NoticePopup::Hide();
}

}  // namespace mm
