/*
 * Translates the host's requests into calls on the main scene's home and on the managers that hang
 * from it. The home is looked up anew for each call, so no pointer to it is kept between levels.
 */
#include "app/wiring/home_under_level.h"

#include "home/interactors/home_interactors_manager.h"
#include "home/interactors/home_interactors_onboarding_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/modes/vip_home_manager.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"

namespace mm {

std::optional<std::string> HomeUnderLevel::PartyBackground() const {
  const auto home = _stage.Find<HomeManager>();
  // The one query that accepts a scene without a home; the other methods go through Home() or the
  // main scene and need them to be there.
  if (!home) return std::nullopt;
  return home->GetPartyBackground();
}

void HomeUnderLevel::Hide() { Home().homeVisualManager->HideHome(); }

void HomeUnderLevel::Show() {
  // Game mode is switched off here, before the home is shown, while Hide() touches only the home's
  // visuals.
  _stage.Find<MainSceneManager>()->ToggleGameMode(false);
  Home().homeVisualManager->ShowHome();
}

void HomeUnderLevel::OnGameQuit() { Home().OnGameQuit(); }

void HomeUnderLevel::OnLeftFromQuitPopup() { Home().UpdateHomeData(); }

void HomeUnderLevel::OnLevelWon() { Home().CheckAndAdvancePlayOnboarding(); }

void HomeUnderLevel::OnRewardsShown(int stars) { Home().OnLevelSuccessAnimDone(stars); }

bool HomeUnderLevel::IsInPlayLesson() const { return PlayLesson().IsInitPlayOnboardingOn(); }

void HomeUnderLevel::EndPlayLesson() { PlayLesson().OnOnboardingDone(); }

bool HomeUnderLevel::IsVipMode() const { return Home().vIPHomeManager->IsVipModeState(); }

// Dereferences the lookup unchecked, so a HomeManager must exist whenever this is called.
HomeManager& HomeUnderLevel::Home() const { return *_stage.Find<HomeManager>(); }

HomeInteractorsOnboardingManager& HomeUnderLevel::PlayLesson() const {
  return *Home().homeInteractorsManager->homeInteractorsOnboardingManager;
}

}  // namespace mm
