/*
 * Plays reward claims on a running home screen and checks what the player sees as they land. A
 * test starts the app through the fixture, builds a claim flow on the home or calls the rewards
 * view directly, then polls the scene by node name. The claims in the last test share one running
 * app, so a claim that left the home busy would spoil those after it.
 */
#include "cards/rewards/claim_flows.h"

#include "cards/rewards/home_rewards_animation_view.h"
#include "cards/tiers/card_manager.h"
#include "core/data/reward_timers.h"
#include "core/settings/card_tier.h"
#include "core/settings/game_booster.h"
#include "tests/cards/home_fixture.h"

namespace mm {
namespace {

constexpr const char* kBooster = "RoruziZeriz/boosters/booster_1";

class ClaimFlows : public HomeFixture {
 protected:
  HomeRewardsAnimationView& Rewards() const { return *Deck().homeRewardsAnimationView; }
  bool IsAnythingFlying() const {
    return app.Sees("AnimationFlyingEffectView") || app.Sees("FlyingClaimedReward");
  }
};

TEST_F(ClaimFlows, ATournamentPackFillsAnEmptyDeckAndFreesItForPresses) {
  StartWith(0);
  // Raised before the claim so that the later tap, which takes the count from 5 to 4, shows that
  // the flow hands the home back.
  Home().IsHomePopupsOpen = true;
  app.Get<CardManager>().AddTournamentPack(kSilverTier, 100);
  Home().Make<ClaimTournamentPackFlow>(TierCardSprite(kSilverTier));
  WaitForCount(5);
  app.Tap("PlayDeck");
  EXPECT_EQ(User().cards, 4);
}

TEST_F(ClaimFlows, TheOnboardingPackStartsUnlimitedPlayAsItLands) {
  StartWith(0);
  Rewards().AnimateOnboardingPackRewardCollect(10, TierCardSprite(kRegularTier));
  // Read straight after the call, before another frame: the free time must begin at landing, not
  // at take-off.
  EXPECT_FALSE(Hub().rewardTimersManager->IsCardsUnlimited());
  app.Until("UnlimitedBadge");
  // An upper bound, since the timer may already have run a little when the badge is seen.
  EXPECT_LE(Hub().rewardTimersManager->GetCardsUnlimitedEpoch(), 3600);
}

TEST_F(ClaimFlows, EveryOtherRewardFliesLandsAndLeavesTheCountShowing) {
  using Kind = ClaimRoruziZerizFlow::RewardType;
  StartWith(3);
  const std::function<void()> claims[] = {
      [&] { Home().Make<GenericClaimRewardFlow>(kBooster, REWARD_TYPE::UNLIMITED_BOOSTER); },
      [&] { Home().Make<GenericClaimRewardFlow>("unused", REWARD_TYPE::CASH_MULTIPLIER); },
      [&] { Home().Make<ClaimRoruziZerizFlow>(kBooster, Kind::Booster1, 1); },
      [&] { Home().Make<ClaimRoruziZerizFlow>(TierCardSprite(kRegularTier), Kind::Cards, 6); },
      [&] { Home().Make<ClaimUnlockedBoosterFlow>(GameBooster{.id = 2}); },
      [&] { Rewards().AnimateBoostersClusterRewardCollect({{2, kBooster}, {1, kBooster}}); },
  };
  for (const auto& claim : claims) {
    SCOPED_TRACE(&claim - claims);
    claim();
    // Seeing the flight begin comes first; without it the next wait would pass at once for a claim
    // that never flew.
    EXPECT_TRUE(app.WaitFor([&] { return IsAnythingFlying(); }, 2));
    EXPECT_TRUE(app.WaitFor([&] { return !IsAnythingFlying(); }, 5));
    EXPECT_TRUE(Settles());
    // Even the claim of 6 cards leaves 3 showing: the flow plays the flight and does not add to
    // the balance.
    EXPECT_TRUE(app.Sees("CardCount/\"3\""));
  }
}

}  // namespace
}  // namespace mm
