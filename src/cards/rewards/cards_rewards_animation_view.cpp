/*
 * Picks a flight for a number of cards and links its landings to the deck. Each public method
 * first calls BeginFlight, which returns a callback that counts hits, and then hands this callback
 * to a single flight, a cluster or a burst. The counted last hit runs the method's own arrival
 * step, which informs the deck or its pack manager. The number of icons launched must therefore
 * never be lower than the hits BeginFlight waits for.
 */
#include "cards/rewards/cards_rewards_animation_view.h"

#include <algorithm>
#include <memory>

#include "cards/play_deck/home_play_manager.h"
#include "cards/play_deck/next_cards_pack_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/effects/flying_effect_view.h"
#include "home/effects/rewards_multiplier_effect_view.h"
#include "home/interactors/home_interactors_manager.h"
#include "home/screen/home_manager.h"

namespace mm {
namespace {

constexpr int kLargestCluster = 5;
constexpr const char* kAppearSound = "rewards/pack_appear";
constexpr const char* kFlySound = "rewards/pack_flying";
constexpr const char* kHitSound = "rewards/pack_hit";

FlightStyle SingleCardFlight() {
  return {.size = 340,
          .landingSize = 260,
          .holdSeconds = 0.75f,
          .sounds = {kAppearSound, kFlySound, kHitSound}};
}

}  // namespace

Callback<> CardsRewardsAnimationView::BeginFlight(int amount, std::function<void()> arrived) {
  if (amount < 1) {
    // With nothing to fly no hit will ever come, so the arrival runs at once and the flight is not
    // counted.
    arrived();
    return {};
  }
  ++_flightsUnderWay;
  if (_deck.IsEmptyState()) _deck.AnimateEmptyToCardsAvailable();
  // Three cards arrive at the third hit, twenty at the seventh.
  const int lastHit = std::min(amount, MAX_CARDS_AMOUNT);
  // The counter is shared, so all copies of this callback count the same flight, while overlapping
  // flights keep their own.
  return {this, [this, lastHit, arrived, hits = std::make_shared<int>(0)] {
            if (++*hits == lastHit) {
              // Lowered before `arrived`, so that whatever it runs no longer sees this flight in
              // AreCardsFlying.
              --_flightsUnderWay;
              arrived();
              return;
            }
            // A lone card never gets here, as its first hit is also its last; SingleCardFlight
            // brings the hit sound instead.
            if (*hits == 1) Get<SFXManager>().PlayEffect(kHitSound);
            _deck.PlayFastRewardHitAnimation();
          }};
}

void CardsRewardsAnimationView::AnimateCardsRewardCollect(int amount, const std::string& icon,
                                                          bool isRefill, bool updateData) {
  const Callback<> onHit = BeginFlight(amount, [this, isRefill, updateData] {
    // A refill only tells the deck about the cards, and `updateData` plays no part in it.
    if (isRefill) {
      _deck.OnNewPackAchieved(/*isPackManagerAction=*/true, /*isOnboarding=*/false);
    } else {
      _deck.nextCardsPackManager->ClaimNewPackOfCards(updateData, /*onboardingPack=*/false);
    }
  });
  // One card flies alone, two to five form a cluster, and six or more a burst. The burst gets the
  // full amount but at most seven copies, the same cap as in BeginFlight, so the last copy is the
  // one that completes the arrival.
  if (amount > kLargestCluster) {
    ShowBurst(amount, std::min(amount, MAX_CARDS_AMOUNT), icon, onHit);
  } else if (amount > 1) {
    PlayClusterRewardsAnimation(icon, amount, onHit, {kAppearSound, kFlySound});
  } else if (amount == 1) {
    Add<AnimationFlyingEffectView>(SingleCardFlight())
        .ShowEffect(StartPoint(), {icon}, /*randomizeSprites=*/false, onHit, /*playSounds=*/true);
  }
}

void CardsRewardsAnimationView::AnimateTournamentPackRewardCollect(int amount,
                                                                   const std::string& icon) {
  // The copies are not capped here: with ten cards the arrival runs at the seventh hit, and the
  // other three just play the deck's hit animation.
  ShowBurst(amount, amount, icon, BeginFlight(amount, [this] { OnTournamentPackArrived(); }));
}

// Runs when the cards have landed, not when they set off, so the leaderboard popup is not hidden
// from here before that.
void CardsRewardsAnimationView::OnTournamentPackArrived() {
  const Ref<HomeManager> home = Find<HomeManager>();
  home->UpdateHomeData();
  home->homeInteractorsManager->HidePopup("EventsSceneLeaderboard");
  _deck.OnNewPackAchieved(/*isPackManagerAction=*/false, /*isOnboarding=*/false);
  home->IsHomePopupsOpen = false;
}

void CardsRewardsAnimationView::AnimatePackOnboardingRewardCollect(int amount,
                                                                   const std::string& icon) {
  const Callback<> onHit = BeginFlight(amount, [this] {
    _deck.nextCardsPackManager->ClaimNewPackOfCards(/*updateData=*/false, /*onboardingPack=*/true);
  });
  ShowBurst(amount, amount, icon, onHit);
}

void CardsRewardsAnimationView::ShowBurst(int amount, int copies, const std::string& icon,
                                          Callback<> onHit) {
  // BeginFlight has already run the arrival in this case.
  if (copies < 1) return;
  const FlightStyle flight{.size = 190, .landingSize = 150, .holdSeconds = 0.3f};
  StartPoint()
      .Add<AnimationRewardsMultiplierEffectView>(BurstStyle{.copies = flight})
      .ShowEffect(kRadius, this, amount, copies, {icon}, std::move(onHit),
                  /*randomizeSprites=*/true);
}

}  // namespace mm
