/*
 * Sends each reward to one of two child views and lets the deck react when it lands. Cards go to
 * the card view, which tells the deck about hits and arrival by itself. Booster clusters go to the
 * general view, and single boosters and the multiplier use a flight created here; for these the
 * callbacks in this class play the deck's hit animation. Build creates both children, so it has to
 * run before any of the other methods.
 */
#include "cards/rewards/home_rewards_animation_view.h"

#include <utility>

#include "cards/play_deck/home_play_manager.h"
#include "cards/rewards/cards_rewards_animation_view.h"
#include "home/audio/sfx_manager.h"
#include "home/effects/flying_effect_view.h"

namespace mm {

void HomeRewardsAnimationView::Build() {
  // The card view gets the deck because it reports to it directly; the general one knows only the
  // callback passed with each call.
  _cardsRewardAnimationView = Add<CardsRewardsAnimationView>(_homePlayManager);
  _boostersClusterRewardsAnimationView = Add<MultipleRewardsAnimationView>();
}

void HomeRewardsAnimationView::AnimateCardsRewardCollect(int amount, const std::string& icon,
                                                         bool isRefill, bool updateData) {
  _cardsRewardAnimationView->AnimateCardsRewardCollect(amount, icon, isRefill, updateData);
}

void HomeRewardsAnimationView::AnimateTournamentPackRewardCollect(int amount,
                                                                  const std::string& icon) {
  _cardsRewardAnimationView->AnimateTournamentPackRewardCollect(amount, icon);
}

void HomeRewardsAnimationView::AnimateOnboardingPackRewardCollect(int amount,
                                                                  const std::string& icon) {
  _cardsRewardAnimationView->AnimatePackOnboardingRewardCollect(amount, icon);
}

bool HomeRewardsAnimationView::AreCardsFlying() const {
  return _cardsRewardAnimationView->AreCardsFlying();
}

// A single flight plays its own sounds.
void HomeRewardsAnimationView::AnimateBoosterRewardCollect(const std::string& boosterIcon) {
  // Starts where clusters start, though the flight is a child of this view.
  Add<AnimationFlyingEffectView>().ShowEffect(
      _boostersClusterRewardsAnimationView->StartPoint(), {boosterIcon}, /*randomizeSprites=*/false,
      {this, [this] { _homePlayManager.PlayRewardHitAnimation(); }}, /*playSounds=*/true);
}

void HomeRewardsAnimationView::AnimateMultiplierRewardCollect() {
  AnimateBoosterRewardCollect("RoruziZeriz/multiplier");
}

void HomeRewardsAnimationView::AnimateBoostersClusterRewardCollect(
    std::vector<BoostersClusterRewardConfig> configs) {
  // Set again for each cluster, so that its first landing is heard. A cluster started while
  // another is in the air lets the next hit of either one sound.
  _playMultipleHitSound = true;
  const FlyingRewardSounds sounds;
  // Only the appear and fly sounds are handed over; the hit sound is played by the callback.
  _boostersClusterRewardsAnimationView->PlayBoostersClusterRewardsAnimation(
      std::move(configs), {this, [this] { OnSingleFastRewardHitsPanel(); }},
      {sounds.appearSound, sounds.flySound});
}

void HomeRewardsAnimationView::OnSingleFastRewardHitsPanel() {
  // Reads the flag and clears it in one step: of five boosters landing, the first plays the sound
  // and all five move the deck.
  if (std::exchange(_playMultipleHitSound, false)) Get<SFXManager>().PlayBoosterHit();
  _homePlayManager.PlayFastRewardHitAnimation();
}

}  // namespace mm
