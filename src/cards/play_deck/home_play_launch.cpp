#include "cards/play_deck/flipping_games_card.h"
#include "cards/play_deck/home_play_manager.h"
#include "cards/play_deck/play_deck_view.h"
#include "core/data/data_manager.h"
#include "core/settings/card_tier.h"
#include "core/settings/game_card.h"
#include "engine/engine.h"
#include "home/audio/haptics_manager.h"
#include "home/audio/music_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "hosting/flow/game_manager.h"
#include "hosting/flow/platform_games.h"
#include "hosting/flow/wexa_main.h"

namespace mm {
namespace {

constexpr int kFlipMs = 2500;
constexpr int kCoolDownMs = 2000;
constexpr float kMusicSwitchDelay = 1.5f;
constexpr int kFirstPlayState = 1;
constexpr int kSecondPlayState = 3;

}  // namespace

void HomePlayManager::OnPlayButtonDown() {
  if (_isAnimating || _press != Press::None || !Home().CanShowPopupOnHome()) return;
  _press = Press::Held;
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  Home().ToggleHomeInteraction("OnPlayButtonDown", /*locked=*/true, /*isDeckPressed=*/true);
  Get<SFXManager>().PlayOnCardsTap();
  _startGameAnimController->SetActive(true);
  _startGameAnimController->animate_card_tap();
  Find<MainSceneManager>()->DestroyHandAnim(std::exchange(_handAnim, {}));
}

void HomePlayManager::OnPlayButtonUp() {
  if (_press == Press::None && !_isAnimating) {
    Home().ToggleHomeInteraction("OnPlayButtonUp", /*locked=*/false);
  }
  if (_press != Press::Held) return;
  _press = Press::Launched;
  playButtonEventTrigger->SetInteractable(false);
  Get<SFXManager>().PlayOnCardsRelease();
  Find<MainSceneManager>()->ToggleGameMode(true);
  Home().OnPlaySession();
  Get<MusicManager>().SwitchMusicTheme(/*toGame=*/true, kMusicSwitchDelay);
  _view->packAnimator->Play("pack_dim");
  CheckCardsAndAdjustStatus(/*onPlay=*/true);
  ToggleOnTopPackComponents(false);
  if (CardsHeld() == 1 && !_isUnlimited) _view->playCardsContainer->SetActive(false);
  InitGameLoop();
}

Task<> HomePlayManager::InitGameLoop() {
  const std::optional<GameCard> card = Get<DataManager>().StartGameCard();
  Get<WexaMain>().UpdateCashBalances();
  TurnOffDifficultyImage();
  if (card) {
    _startGameAnimController->animate_card_flipping(*card);
    co_await WaitMs(kFlipMs);
    _startGameAnimController->SetActive(false);
    Get<PlatformGames>().PlayGame(*card, /*isFromBackdoor=*/false);
  } else {
    AbandonLaunch();
  }
  co_await WaitMs(kCoolDownMs);
  _press = Press::None;
}

// The home has been told that a level begins, so it is brought back as from one that was quit.
void HomePlayManager::AbandonLaunch() {
  _startGameAnimController->SetActive(false);
  Find<MainSceneManager>()->ToggleGameMode(false);
  Get<MusicManager>().SwitchMusicTheme(/*toGame=*/false);
  Home().OnGameQuit();
}

void HomePlayManager::OnGameSceneLoaded() {
  // A friend's challenge starts from the friends zone, and leaves the deck as it is.
  if (Get<PlatformGames>().IsFriendChallenge) return;
  _view->packAnimator->SetTrigger("dim_done");
  _startGameAnimController->finish_animate_cards();
}

void HomePlayManager::ForceStartGame(int gameId, int requiredLevel) {
  if (const auto game = Get<GameManager>().ForceStartGame(gameId, requiredLevel)) {
    Find<MainSceneManager>()->ToggleGameMode(true);
    Get<DataManager>().GetCurrentLevelDifficulty(gameId, requiredLevel, /*backdoor=*/false);
    Home().ToggleHomeInteraction("OnBackdoorPlay", /*locked=*/true);
    // As a press of the deck does: a play step that comes back after this game brings its own hand,
    // and a hand left from before would stop it from unlocking the deck.
    Find<MainSceneManager>()->DestroyHandAnim(std::exchange(_handAnim, {}));
    const GameCard card{.cardDto = {.type = kRegularTier, .name = "backdoor"}, .game = *game};
    Get<PlatformGames>().PlayGame(card, /*isFromBackdoor=*/true);
  }
  Interactors().HidePopup("BackdoorAllGames");
}

void HomePlayManager::SetPlayOnBoarding(float delay) {
  if (_handAnim) return;
  _handAnim = Find<MainSceneManager>()->InstantiateHandAnimAndLockHome(
      *_view->playButtonHandPosition, HomeMainPopupType::Home, delay);
}

void HomePlayManager::CheckAndAdvancePlayOnboarding() {
  auto& hub = Get<DataManager>();
  const int state = hub.getOnboardingState();
  if (state != kFirstPlayState && state != kSecondPlayState) return;
  hub.nextOnboarding();
  Interactors().OnOnboardingDone();
}

}  // namespace mm
