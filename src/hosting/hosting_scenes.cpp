/*
 * Registers each level scene with the class that runs it and the sort order it draws at, so that
 * scenes on screen together stack in a fixed way.
 */
#include "hosting/hosting_scenes.h"

#include "engine/scene/scene_list.h"
#include "hosting/boosters/booster_onboarding_manager.h"
#include "hosting/boosters/buy_booster_popup_manager.h"
#include "hosting/boosters/locked_booster_popup_manager.h"
#include "hosting/fail/level_fail_banner.h"
#include "hosting/fail/quit_level.h"
#include "hosting/port/game_info_popup.h"
#include "hosting/port/games_port_manager.h"
#include "hosting/scene_names.h"
#include "hosting/success/level_success_scene_manager.h"
#include "kit/sort_orders.h"

namespace mm {

void AddHostingScenes(SceneList& scenes) {
  using namespace level_scenes;
  // Same base as game_order::Front, whose values count up from here.
  scenes.Add<GamesPortManager>(kGamesPort, kit::Order::GameOverlay);
  scenes.Add<LevelFailBanner>(kFailBanner, kit::Order::LevelEnd + 100);
  // The home screen comes back underneath it, with whatever it shows above its own popups.
  scenes.Add<LevelSuccessSceneManager>(kSuccess, kit::Order::Effects + 900);
  // These five popups share one order, so the order alone does not decide which of two open ones
  // is on top.
  scenes.Add<GameInfoPopup>(kGameInfo, kit::Order::Popup);
  scenes.Add<QuitLevel>(kQuit, kit::Order::Popup);
  scenes.Add<BuyBoosterPopupManager>(kBuyBooster, kit::Order::Popup);
  scenes.Add<LockedBoosterPopupManager>(kLockedBooster, kit::Order::Popup);
  scenes.Add<BoosterOnboardingManager>(kBoosterOnboarding, kit::Order::Popup);
}

}  // namespace mm
