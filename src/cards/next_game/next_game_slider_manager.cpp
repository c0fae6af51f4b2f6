/*
 * Slides a progress bar in and out, fills it from the stored progression and starts the unlock of
 * the next game. A bar that fills up raises a pending flag, which stays up until UnlockNewGame
 * claims the game and hands over to the animation manager. Slides are guarded by _isIdle, and the
 * timed closing lives in _opening so that a press can cancel it.
 */
#include "cards/next_game/next_game_slider_manager.h"

#include <algorithm>

#include "cards/next_game/new_game_unlock_bottom_container_manager.h"
#include "cards/next_game/next_game_unlock_animation_manager.h"
#include "cards/play_deck/card_art.h"
#include "core/data/data_manager.h"
#include "core/settings/game.h"
#include "home/interactors/unlocking_features_manager.h"
#include "home/screen/home_manager.h"
#include "home/screen/home_visual_manager.h"
#include "home/widgets/progression_slider.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float kSliderTweenTime = 0.25f;
constexpr float ADD_PRE_PROGRESSION_ANIM_DELAY = 0.285f;
constexpr float kStayOpenSeconds = 1.5f;

}  // namespace

void NextGameSliderManager::Build() {
  _parentContainer = kit::Group(*this);
  // IsOpen tells the state from the sign of this x, so the open position must stay negative and
  // the closed one positive.
  _slidingPart = kit::Group(*_parentContainer, {.at = {UNVISIBLE_X_POS, 0}});
  _panel = kit::Panel(*_slidingPart, kit::Surface::Dark,
                      {.width = 510, .height = 136, .pivot = Anchor::Left, .active = false});
  kit::Label(*_panel, "Next game", kit::TitleText(38), {.at = {34, 32}});
  _discoBallsSlider = Placed(_panel->Add<ProgressionSlider>(kit::Gold),
                             {.at = {50, -24}, .width = 360, .height = 48});
  kit::Picture(*_panel, "icons/disco_ball", {.at = {-134, -24}, .width = 68});
  // The button hangs on the sliding part and not on the panel, so it can still be pressed while
  // the closed panel is switched off.
  auto& button = Placed(_slidingPart->Add<kit::Pressable>(),
                        {.name = "NextGameButton", .width = 150, .height = 150});
  button.OnClick([this] { OnSliderClicked(); });
  _nextGameUnlockAnimationManager = button.Face().Add<NextGameUnlockAnimationManager>();
}

void NextGameSliderManager::OnStart() { Refresh(); }

void NextGameSliderManager::Refresh() {
  auto& hub = Get<DataManager>();
  const GameProgression& progression = hub.getGameProgression();
  SetValues(progression.current, progression.max);
  if (!hub.ShowGameProgressSlider()) TurnOff();
}

// No method of this class switches the container on again.
void NextGameSliderManager::TurnOff() {
  _parentContainer->SetActive(false);
  Find<HomeManager>()->homeVisualManager->OnNextGameSliderTurnedOff();
}

void NextGameSliderManager::SetValues(int newValue, int maxValue) {
  _discoBallsSlider->SetData(static_cast<float>(newValue), static_cast<float>(maxValue));
}

void NextGameSliderManager::UpdateNextGameSlider() {
  auto& hub = Get<DataManager>();
  if (hub.ShowGameProgressSlider()) {
    AddProgression(hub.getGameProgression().current);
  } else {
    TurnOff();
  }
}

void NextGameSliderManager::AddProgression(int newValue) {
  ToggleSliderVisibillity();
  const float max = _discoBallsSlider->CurrentProgressMaxValue();
  // Progress beyond the maximum is cut off. With the bar at 3 of 5 and a new value of 7, the
  // target is 5 and the change 2. As min hands back max itself, the float comparison below is
  // exact.
  const float target = std::min(static_cast<float>(newValue), max);
  const float change = target - _discoBallsSlider->CurrentProgressValue();
  _discoBallsSlider->AddProgression(change, ADD_PRE_PROGRESSION_ANIM_DELAY);
  if (target == max) {
    // A full bar starts no unlock here; the flag waits for a caller of UnlockNewGame.
    _isNewGameUnlockPending = true;
  } else {
    _nextGameUnlockAnimationManager->OpenSliderAnimation(/*isProgression=*/true);
  }
}

void NextGameSliderManager::OnSliderClicked() { ToggleSliderVisibillity(); }

void NextGameSliderManager::ToggleSliderVisibillity() {
  // A press during a slide is dropped, so two slides never pull the bar in opposite directions.
  if (!_isIdle) return;
  // The opening task may still be waiting to close the bar. If a press closes it one second into
  // that wait, the old task would otherwise close it again half a second later.
  _opening.Stop();
  if (IsOpen()) {
    AnimateSliderToClose();
  } else {
    _opening = AnimateSliderToOpen();
  }
}

Task<> NextGameSliderManager::AnimateSliderToOpen() {
  _panel->SetActive(true);
  co_await SlideTo(VISIBLE_X_POS).OnStart([this] {
    _nextGameUnlockAnimationManager->OpenSliderAnimation(/*isProgression=*/false);
  });
  // The wait begins after the slide has ended, so the bar starts to close about 1.75 seconds after
  // it began to open.
  co_await WaitSeconds(kStayOpenSeconds);
  AnimateSliderToClose();
}

Task<> NextGameSliderManager::AnimateSliderToClose() {
  _nextGameUnlockAnimationManager->StopOpenAnimation();
  co_await SlideTo(UNVISIBLE_X_POS);
  // Closed, the bar would lie over the neighbouring screen of the pager.
  if (_isIdle) _panel->SetActive(false);
}

// Blocks presses from the call itself, not from the first frame of movement. They are let through
// again when the tween completes, so a slide that is cut short must also restore _isIdle.
Tween NextGameSliderManager::SlideTo(float x) {
  _isIdle = false;
  return Animate(*_slidingPart)
      .MoveXTo(x, kSliderTweenTime)
      .SetEase(Ease::OutSine)
      .OnComplete([this] { _isIdle = true; });
}

// With nothing to claim, the bar is just set to the stored values. Otherwise PlayUnlock refreshes
// it at the end, so the bar keeps its old filling while the cards are shown.
void NextGameSliderManager::UnlockNewGame() {
  _isNewGameUnlockPending = false;
  if (const std::optional<Game> game = Get<DataManager>().claimNewGame()) {
    PlayUnlock(game->game_id);
  } else {
    Refresh();
  }
}

Task<> NextGameSliderManager::PlayUnlock(int gameId) {
  // The title goes in first, because the animation awaited below brings the stage up and deals the
  // cards by itself.
  Find<HomeManager>()->newGameUnlockContainerManager->SetGameTitle(GameTitleSprite(gameId));
  if (Find<HomeManager>()->unlockingFeaturesManager->IsSilverCardTypeUnlocked()) {
    co_await _nextGameUnlockAnimationManager->NewGameUnlockedFourCards(GameIconSprite(gameId));
  } else {
    co_await _nextGameUnlockAnimationManager->NewGameUnlockedOneCard(GameIconSprite(gameId));
  }
  co_await WaitFrames();
  Refresh();
}

}  // namespace mm
