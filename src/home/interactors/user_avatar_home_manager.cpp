/*
 * Animates a change of the disco ball balance on the home. An update notes in the pending flags
 * what is due and asks for a turn; the turn flies the balls, and their landing refreshes the badge
 * and the next-game slider. The turn must end in `HomeActionResolved`: after a plain fill the
 * landing gets there, after a level-up the closing of its popup does. A game unlock found at the
 * landing stays pending until one of these two ends plays it.
 */
#include "home/interactors/user_avatar_home_manager.h"

#include <algorithm>

#include "cards/level_badge/ui_badge_with_progress.h"
#include "cards/next_game/next_game_slider_manager.h"
#include "core/data/data_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/effects/rewards_multiplier_effect_view.h"
#include "home/screen/home_header_manager.h"
#include "home/screen/home_manager.h"
#include "home/widgets/badge_animations_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr const char* kDiscoBall = "icons/disco_ball";
constexpr float kBurstRadius = 9;
constexpr int kMostLandingsCounted = 15;
constexpr int kLevelUpDelayMs = 1550;

}  // namespace

void UserAvatarHomeManager::Build() {
  auto& button =
      Placed(Add<kit::Pressable>(),
             {.name = "AvatarButton", .width = UIBadge::kDiameter, .height = UIBadge::kDiameter});
  // The tap's sound comes from `OpenRoadToFamePopup`.
  button.SetClickSound({});
  button.OnClick([this] { OpenRoadToFamePopup(); });
  _roadToFameButton = button;
  _badgeManager = button.Face().Add<UIBadgeWithProgress>();
  _badgeAnimationsManager = Make<BadgeAnimationsManager>();
}

void UserAvatarHomeManager::OnCreate() {
  _priority = USER_AVATAR;
  AddToHomesInteractorsList();
}

void UserAvatarHomeManager::InitComponent() {
  // The baseline for later comparisons: balls owned by now are not animated, only a change from
  // here on.
  _totalLocalDiscoballAmount = CurrentDiscoBallsBalance();
  Get<DataManager>().HandleUserLevelUp.Subscribe(*this, &UserAvatarHomeManager::OnLevelUp);
  _badgeAnimationsManager->ClosePopup.Subscribe(*this, &UserAvatarHomeManager::CloseLevelUpPopup);
  DoneProccessingWithNoAction();
  HomeInteractorComponent::InitComponent();
}

void UserAvatarHomeManager::UpdateByPartiesMode() {
  // A level-up goes before a plain change of balance, as its animation flies the balls too. The
  // exchange uses up the trigger, so one level-up is animated once.
  if (std::exchange(_isLevelUpTriggered, false)) {
    _isLevelAnimationPending = true;
  } else if (_totalLocalDiscoballAmount != CurrentDiscoBallsBalance()) {
    _isProgressionAddAnimationPending = true;
  } else {
    return DoneProccessingWithNoAction();
  }
  RequestHomeAction(true);
}

void UserAvatarHomeManager::ExecuteHomeAction() {
  // A resolution that nobody was asked for gives a running animation its turn again.
  if (_isAnimating) return;
  _isAnimating = true;
  // Taken even when a level-up is played instead, since that fills the ring as well and no second
  // fill should follow.
  const bool fillsRing = std::exchange(_isProgressionAddAnimationPending, false);
  if (std::exchange(_isLevelAnimationPending, false)) {
    AnimateLevelUp();
  } else if (fillsRing) {
    AnimateProgressFill(false);
  } else {
    HomeActionResolved();
  }
}

void UserAvatarHomeManager::HomeActionResolved() {
  // Cleared before the base class is told, so that a turn given during that call is not refused as
  // still animating.
  _isAnimating = false;
  HomeInteractorComponent::HomeActionResolved();
}

void UserAvatarHomeManager::OpenRoadToFamePopup() {
  Get<SFXManager>().PlayGenericTap();
  Home().OpenHomePopup("RoadToFamePopupScene");
}

int UserAvatarHomeManager::CurrentDiscoBallsBalance() const {
  return Get<DataManager>().UserData().discoballs;
}

Task<> UserAvatarHomeManager::AnimateLevelUp() {
  AnimateProgressFill(true);
  // The balls fly during this wait, which has a fixed length and is not tied to their landing. The
  // turn stays open until `CloseLevelUpPopup`.
  co_await WaitMs(kLevelUpDelayMs);
  _badgeAnimationsManager->SelectAnimation(Get<DataManager>().UserData().badge_id);
}

void UserAvatarHomeManager::AnimateProgressFill(bool isLevelUp) {
  // Kept for the landing, which must know whether it may end the turn.
  _isLevelUpAction = isLevelUp;
  const int amount = Get<DataManager>().LastDiscoballsRewardAmount();
  // A reward of 3 flies as a burst and a reward of 1 as a single ball. With 0 nothing flies and
  // the landing step is called directly, so the turn still gets its end.
  if (amount > 1) {
    PlayMultipleRewardsAnimation(amount);
  } else if (amount == 1) {
    PlaySingleRewardAnimation();
  } else {
    OnSingleRewardHitsTask();
  }
}

// The header's spot for the balls, which a running daily challenge may move.
Node& UserAvatarHomeManager::DiscoballLanding() {
  return Find<HomeHeaderManager>()->SelectedDiscoballAnim();
}

void UserAvatarHomeManager::PlaySingleRewardAnimation() {
  DiscoballLanding().Add<AnimationFlyingEffectView>().ShowEffect(
      Home().CenterTransform(), {kDiscoBall}, false, {this, [this] { OnSingleRewardHitsTask(); }},
      true);
}

void UserAvatarHomeManager::PlayMultipleRewardsAnimation(int amount) {
  // With 40 balls the counter starts at 15: the fifteenth landing refreshes the badge, and further
  // ones push the counter below zero, where it cannot meet 0 again.
  _numOfMultipleHitRewards = std::min(amount, kMostLandingsCounted);
  Home().CenterTransform().Add<AnimationRewardsMultiplierEffectView>().ShowEffect(
      kBurstRadius, DiscoballLanding(), amount, amount, {kDiscoBall},
      {this, [this] { OnMultipleRewardHits(); }}, true);
}

void UserAvatarHomeManager::OnMultipleRewardHits() {
  // The burst may fly more balls than are counted; those only bump the badge.
  if (--_numOfMultipleHitRewards == 0) {
    OnSingleRewardHitsTask();
  } else {
    _badgeManager->PlayMultipleHitAnimation();
  }
}

Task<> UserAvatarHomeManager::OnSingleRewardHitsTask() {
  // The shown balance catches up here, so the next update finds no difference and asks for no
  // turn.
  _totalLocalDiscoballAmount = CurrentDiscoBallsBalance();
  _badgeManager->UpdateProgressWithAnimation(0);
  NextGameSliderManager& slider = *Home().nextGameSliderManager;
  slider.UpdateNextGameSlider();
  // Only ever raised here, so an unlock noticed earlier is not lost when the slider no longer
  // reports it.
  if (slider.IsNewGameUnlockPending()) _isNewGameUnlockPending = true;
  // A level-up leaves the turn open; the unlock and the resolution wait for its popup to close.
  if (_isLevelUpAction) co_return;
  if (_isNewGameUnlockPending) {
    // The slider gets 1500 ms for its progress before the unlock, which takes 8400 ms more, so the
    // turn ends after about 9.9 seconds.
    co_await WaitMs(NEXT_GAME_PROGRESSION_DURATION);
    co_await UnlockNewGame();
  }
  HomeActionResolved();
}

Task<> UserAvatarHomeManager::CloseLevelUpPopup() {
  _badgeManager->SetActive(true);
  Home().UpdateHomeBadge();
  if (_isNewGameUnlockPending) co_await UnlockNewGame();
  HomeActionResolved();
}

Task<> UserAvatarHomeManager::UnlockNewGame() {
  // Cleared before the wait, so that nothing running meanwhile plays the same unlock twice.
  _isNewGameUnlockPending = false;
  Home().nextGameSliderManager->UnlockNewGame();
  co_await WaitMs(NEXT_GAME_UNLOCK_ANIMATION_DURATION);
}

}  // namespace mm
