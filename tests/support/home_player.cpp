#include "tests/support/home_player.h"
#include "cards/play_deck/home_play_manager.h"
#include "engine/ui/button.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "shop/promotions/piggy_promotion.h"
#include "shop/promotions/promotion_scene_popup.h"

namespace mm {

void StartOnHome(Harness& game) {
  constexpr int kPastGuidedPlays = 5;
  game.Prefs().SetInt("onboarding_state", kPastGuidedPlays);
  game.Start();
  if (!UntilHomeIsFree(game)) throw DriveError("the home stays locked after the start");
}

bool IsHomeFree(Harness& game) {
  const Ref<HomeManager> home = game.Find<HomeManager>();
  return home && !home->IsHomeInteractionLocked() && home->CanShowPopupOnHome() &&
         home->homeInteractorsManager->CanHomeManualUnlock() &&
         !game.Find<MainSceneManager>()->IsPlayingMode() &&
         home->homePlayManager->playButtonEventTrigger->IsInteractable();
}

void DeclineLoginPromotion(Harness& game) {
  if (const auto popup = game.Find<PromotionScenePopup>()) popup->ClosePromotionPopup();
  if (const auto bank = game.Find<PiggyPromotion>()) bank->ClosePromotionPopup();
}

bool UntilHomeIsFree(Harness& game, float seconds) {
  constexpr int kSettledFrames = 60;
  int freeFrames = 0;
  return game.WaitFor(
      [&] {
        DeclineLoginPromotion(game);
        freeFrames = IsHomeFree(game) ? freeFrames + 1 : 0;
        return freeFrames >= kSettledFrames;
      },
      seconds);
}

}  // namespace mm
