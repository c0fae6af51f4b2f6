/*
 * Shows a callout for a new booster and, on request, starts that booster through the bar as if its
 * button had been tapped. The popup registers itself with the host while it is up. OpenCallout
 * pauses the level, and CloseBoosterOnboardingPopup lifts the pause for both ways out, the close
 * button and the offer.
 */
#include "hosting/boosters/booster_onboarding_manager.h"

#include "hosting/flow/platform_games.h"
#include "hosting/flow/popups_manager.h"
#include "hosting/port/game_interactions_manager.h"
#include "hosting/port/games_port_manager.h"
#include "hosting/scene_names.h"
#include "kit/kit.h"
#include "platform/strings.h"

namespace mm {

void BoosterOnboardingManager::OnEnable() {
  AnnounceScreen();
  Get<PlatformGames>().boosterOnboardingManager = this;
}

void BoosterOnboardingManager::SetBoosterOnboardingData(int boosterId) {
  const GameBooster booster = BoosterRow(boosterId);
  auto& popup = OpenCallout(boosterId, "New Booster!", [this] { CloseBoosterOnboardingPopup(); });
  AddShowcase(popup, boosterId);
  kit::Paragraph(popup, ToUpper(booster.name) + " " + ToLower(booster.description));
  auto& use = kit::Button(popup, "Try it free!", kit::Green, {.name = "TryBooster"});
  use.OnClick([this, &use, boosterId] {
    // The routine may wait for the level to run, so the button is disabled first: a second tap
    // would start a second routine.
    use.SetInteractable(false);
    OnUseBoosterClicked(boosterId);
  });
  Audio().PlayOneShot("boosters/unlocked");
}

Task<> BoosterOnboardingManager::OnUseBoosterClicked(int boosterId) {
  // The popup is up a moment before the level runs, and until then the bar would refuse.
  co_await WaitUntil([this] { return Get<PlatformGames>().IsGameRunning; });
  // The bar is called after the closing has finished, because by then the pause is lifted. A
  // booster without a button in the bar just closes the popup.
  co_await CloseBoosterOnboardingPopup();
  GameInteractionsManager& bar = Port().Interactions();
  if (Booster* button = bar.FindBooster(boosterId)) bar.OnBoosterButtonClicked(*button);
}

Task<> BoosterOnboardingManager::CloseBoosterOnboardingPopup() {
  co_await kit::PopOut(Root());
  Get<PlatformGames>().boosterOnboardingManager = nullptr;
  Port().isGamePaused = false;
  Find<PopupsManager>()->HidePopup(level_scenes::kBoosterOnboarding);
}

}  // namespace mm
