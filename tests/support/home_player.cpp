#include "tests/support/home_player.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cards/play_deck/home_play_manager.h"
#include "engine/ui/button.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "shop/promotions/piggy_promotion.h"
#include "shop/promotions/promotion_scene_popup.h"

namespace mm {
namespace {

constexpr int kSettledFrames = 60;
// The two popups in which a promotion opens, by the kind of promotion.
constexpr std::array<std::string_view, 2> kGreetings{"PromotionScene", "PiggyPromotionScene"};

std::optional<std::string> ShownGreeting(const Harness& game) {
  for (const std::string_view greeting : kGreetings) {
    if (game.Sees(std::string(greeting))) return std::string(greeting);
  }
  return std::nullopt;
}

}  // namespace

void StartOnHome(Harness& game) {
  constexpr int kPastGuidedPlays = 5;
  game.Prefs().SetInt("onboarding_state", kPastGuidedPlays);
  game.Start();
  if (!UntilHomeIsFreeAfterGreeting(game))
    throw DriveError("the home stays locked after the start");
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
  int freeFrames = 0;
  return game.WaitFor(
      [&] {
        DeclineLoginPromotion(game);
        freeFrames = IsHomeFree(game) ? freeFrames + 1 : 0;
        return freeFrames >= kSettledFrames;
      },
      seconds);
}

void CloseGreeting(Harness& game) {
  const std::optional<std::string> greeting = ShownGreeting(game);
  if (!greeting) return;
  game.Tap(*greeting + "/CloseButton");
  if (!game.WaitFor([&] { return !game.Sees(*greeting); })) {
    throw DriveError(*greeting + " stays open after its close button");
  }
}

bool UntilHomeIsFreeAfterGreeting(Harness& game, float seconds) {
  int freeFrames = 0;
  const bool isSettledOrGreeted = game.WaitFor(
      [&] {
        if (ShownGreeting(game)) return true;
        freeFrames = IsHomeFree(game) ? freeFrames + 1 : 0;
        return freeFrames >= kSettledFrames;
      },
      seconds);
  if (!isSettledOrGreeted) return false;
  CloseGreeting(game);
  return UntilHomeIsFree(game, seconds);
}

}  // namespace mm
