/*
 * Runs the bottom bar of a level and carries a booster from button press to use or purchase.
 * UpdateBoostersComponents creates the buttons from the game's list, and a press stores the button
 * in `_currentBooster` and its data in `BoosterSelectedData`. UseBooster and BuyBooster later work
 * from that stored choice, so a press has to come before a purchase. The counts themselves live in
 * DataManager, and buttons and popup are refreshed after each change.
 */
#include "hosting/port/game_interactions_manager.h"

#include "core/data/data_manager.h"
#include "core/data/reward_timers.h"
#include "core/logging/wexa_logger.h"
#include "home/layout/safe_area.h"
#include "hosting/boosters/booster.h"
#include "hosting/boosters/buy_booster_popup_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/wexa_main.h"
#include "hosting/port/games_port_manager.h"
#include "hosting/scene_names.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kHiddenY = -500;
constexpr float kRiseSeconds = 0.54f;
// A longer row of boosters moves left of the centre, to keep clear of the gear.
constexpr size_t kMostCentredBoosters = 2;
constexpr float kLongRowX = -120;

}  // namespace

void GameInteractionsManager::Build() {
  Stretch();
  const float inset = Display().SafeInsets().bottom;
  // The bar starts 500 below the edge, more than its height: an inset of 34 makes it 228 + 34 =
  // 262 tall. The added inset lets the picture reach the very bottom of the screen.
  auto& bar = kit::Picture(*this, "hud/bottom_bar",
                           {.anchor = Anchor::Bottom,
                            .at = {0, kHiddenY},
                            .width = 1,
                            .height = kBarHeight + inset,
                            .pivot = Anchor::Bottom});
  bar.StretchWidth();
  bar.SetTouchable(true);
  Animate(bar).MoveYTo(0, kRiseSeconds).SetEase(Ease::OutSine);

  // The buttons keep clear of a phone's rounded bottom corners.
  auto& buttons = bar.Add<BottomAlignSafeArea>(/*adjusted=*/true);
  buttons.Stretch();
  boostersContainer = kit::RowOf(buttons, 44, {.anchor = Anchor::Bottom, .at = {0, kGearSpot.y}});
  auto& gear =
      kit::IconButton(buttons, "icons/gear", kit::Blue,
                      {.name = "LevelSettings", .anchor = Anchor::Bottom, .at = kGearSpot});
  gear.SetClickSound({});
  settingsBtn = gear.OnClick([this] { _port.ToggleSettingsPanel(true); });
}

void GameInteractionsManager::SetSettingsInteractable(bool interactable) {
  settingsBtn->SetInteractable(interactable);
}

void GameInteractionsManager::UpdateBoostersComponents() {
  // An empty list means that no buttons were made yet. If the game offers no boosters the list
  // stays empty, and the next call tries again.
  if (boostersList.empty()) {
    SetGamesBoostersDataOnGameStarts();
  } else {
    UpdateInGameBoostersData();
  }
  // Comes after both branches, and only ever locks the gear; unlocking is left to a later call of
  // SetSettingsInteractable.
  if (Get<PlatformGames>().IsBoosterOnboardingDue()) SetSettingsInteractable(false);
}

void GameInteractionsManager::SetGamesBoostersDataOnGameStarts() {
  const std::vector<int>& offered = Get<PlatformGames>().CurrentGameBoosters;
  if (offered.empty()) {
    WexaLogger::LogWarning(*this, "something went wrong with boosters/game data");
    return;
  }
  if (offered.size() > kMostCentredBoosters) boostersContainer->SetX(kLongRowX);
  for (const int id : offered) {
    // Slots count from 0 in the order offered, so they never equal kAllSlots.
    const int slot = static_cast<int>(boostersList.size());
    boostersList.push_back(boostersContainer->Add<Booster>(*this, id, slot));
  }
}

void GameInteractionsManager::UpdateInGameBoostersData() {
  TellBuyPopup();
  for (const Ref<Booster>& booster : boostersList) {
    booster->UpdateBooster();
  }
}

void GameInteractionsManager::TellBuyPopup() {
  if (!buyBoosterPopupManager) return;
  // The stored data is a copy, so its amount is out of date after a purchase and has to be read
  // again.
  BoosterSelectedData = GetGameBoosterById(BoosterSelectedData->id);
  buyBoosterPopupManager->UpdateOnPurchase(BoosterSelectedData->amount);
}

void GameInteractionsManager::OnBoosterButtonClicked(Booster& booster) {
  auto& host = Get<PlatformGames>();
  // The paused flag, set below, makes a second press do nothing while the first is being handled.
  // The running test stands before the use of the game's script.
  if (_port.isGamePaused || !host.IsGameRunning || host.isBoosterLock ||
      !host.CurrentGlobalScript->CanInteractBooster()) {
    return;
  }
  _port.isGamePaused = true;
  _currentBooster = booster;
  BoosterSelectedData = GetGameBoosterById(booster.Id());
  // Refreshed first, so that the choice between buying and using rests on the current state.
  booster.UpdateBooster();
  if (booster.CurrentState() == BoosterState::Empty) {
    Get<WexaMain>().LoadScene(level_scenes::kBuyBooster);
    return;
  }
  _port.isUseBoosterPopupOpen = true;
  host.OpenUseBoosterPopup(booster.Id(), booster.GlobalPosition(), booster.SlotId());
}

void GameInteractionsManager::UseBooster(int boosterId) {
  // kNoBooster stands for the booster pressed last, which must then exist.
  if (boosterId == PlatformGames::kNoBooster) boosterId = BoosterSelectedData->id;
  const auto& host = Get<PlatformGames>();
  // These cases return before anything is deducted, so a booster used during its own onboarding
  // costs nothing.
  if (host.IsBackdoor || boosterId == host.BoosterOnboarding) return;
  auto& hub = Get<DataManager>();
  // While a booster is unlimited its stock is left untouched, but the button is still refreshed.
  if (!hub.rewardTimersManager->IsBoosterUnlimited(boosterId)) hub.useBooster(boosterId);
  if (_currentBooster) _currentBooster->UpdateBooster();
}

void GameInteractionsManager::BuyBooster() {
  // The purchase goes first, because the button and the popup both show the stock that it changes.
  Get<DataManager>().buyBooster(BoosterSelectedData->id);
  _currentBooster->UpdateBooster();
  kit::Bump(*_currentBooster);
  TellBuyPopup();
}

void GameInteractionsManager::ToggleBoostersButtonsVisibility(bool toShow, int slotId) {
  for (const Ref<Booster>& booster : boostersList) {
    // A slot number shows or hides that one button. kAllSlots works only for showing: with
    // `toShow` false it matches no slot and nothing changes.
    if (booster->SlotId() == slotId || (toShow && slotId == kAllSlots)) booster->ShowFace(toShow);
  }
}

void GameInteractionsManager::ToggleBoostersButtonsInteraction(bool interactable) {
  for (const Ref<Booster>& booster : boostersList) {
    booster->SetInteractable(interactable);
  }
}

Booster* GameInteractionsManager::FindBooster(int boosterId) const {
  for (const Ref<Booster>& booster : boostersList) {
    if (booster->Id() == boosterId) return booster.Get();
  }
  return nullptr;
}

GameBooster GameInteractionsManager::GetGameBoosterById(int boosterId) const {
  // An id without a row still gives a record that carries the id, so callers can read it without a
  // check.
  return Get<DataManager>()
      .getGameBoosterById(boosterId, Get<PlatformGames>().GameId())
      .value_or(GameBooster{.id = boosterId});
}

}  // namespace mm
