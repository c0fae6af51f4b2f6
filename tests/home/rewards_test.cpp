/*
 * Checks that rewards flying to the header change the shown balance only as they land, and that
 * every flight ends and reports once. Tests change the stored balance first and start the
 * animation after, so for a while the panel shows less than the data holds. Many of them sample
 * the panel or a sound count in every frame and judge the whole sequence, not just its end.
 */
#include "engine/text/text.h"
#include "home/balances/cash_balance_manager.h"
#include "home/balances/stars_balance_manager.h"
#include "home/effects/rewards_multiplier_effect_view.h"
#include "home/screen/home_header_manager.h"
#include "kit/widgets.h"
#include "platform/strings.h"
#include "tests/home/home_fixture.h"

namespace mm {
namespace {

class Rewards : public HomeFixture {
 protected:
  static std::string Shown(Node& panel) {
    return panel.FindAll<kit::BalancePill>().at(0)->Amount().GetText();
  }
};

TEST_F(Rewards, PanelsGroupDigitsAndShortenLargeAmounts) {
  Start();
  const struct {
    int amount;
    // The panels shorten at different sizes. 999,999 is still written out as cash but is 999K as
    // stars, and 12,345,678 is cut, not rounded, to 12M+ and 12345K.
    const char *cash, *stars;
  } cases[] = {{999, "999", "999"}, {999'999, "999,999", "999K"}, {12'345'678, "12M+", "12345K"}};
  for (const auto& each : cases) {
    Data().setCash(each.amount);
    Data().setStars(each.amount);
    Home().RefreshAllBalances();
    EXPECT_EQ(Shown(*Home().cashBalanceManager), each.cash);
    EXPECT_EQ(Shown(*Home().starsBalanceManager), each.stars);
  }
}

TEST_F(Rewards, CashClimbsCoinByCoinToTheStoredBalance) {
  Start();
  const struct {
    int amount;
    // How many times the number on the panel changes. The count does not grow evenly: 50 coins
    // take 7 steps and 51 take 15.
    size_t steps;
  } cases[] = {{3, 1}, {50, 7}, {51, 15}, {501, 25}};
  CashBalanceManager& panel = *Home().cashBalanceManager;
  for (const auto& each : cases) {
    Data().setCash(100);
    panel.UpdateBalance();
    Data().addCash(each.amount);
    panel.PlayCollectAnimation(each.amount);
    std::vector<int> seen{100};
    // The condition never holds, so this runs for the full time and serves to look at the panel in
    // each frame.
    game.WaitFor(
        [&] {
          // The balances stay below 1,000, so the text has no comma in the way of the parser.
          if (const int now = *ParseInt(Shown(panel)); now != seen.back()) seen.push_back(now);
          return false;
        },
        5);
    EXPECT_TRUE(std::ranges::is_sorted(seen)) << each.amount;
    EXPECT_EQ(seen.back(), 100 + each.amount);
    // The list begins with the balance before the flight, hence one more entry than steps.
    EXPECT_EQ(seen.size(), each.steps + 1);
  }
}

// Screens redraw every balance when they close or pay; a redraw during a flight must keep the
// coins still in the air off the panel.
TEST_F(Rewards, RedrawsDuringACashFlightNeitherJumpAheadNorFallBack) {
  Start();
  CashBalanceManager& panel = *Home().cashBalanceManager;
  Data().setCash(500);
  panel.UpdateBalance();
  Data().addCash(20);
  panel.PlayCollectAnimation(20);
  // Read right after the start of the flight: the data already holds 520, but the panel must still
  // show 500.
  std::vector<int> seen{*ParseInt(Shown(panel))};
  int frames = 0;
  bool redrawnAfterALanding = false;
  game.WaitFor(
      [&] {
        // Once before the first coin lands and once after it.
        if (++frames == 2) Home().RefreshAllBalances();
        // A second entry means that the first coins have landed. The exchange lets the redraw
        // happen once, although the list can keep this size for many frames.
        if (seen.size() == 2 && !std::exchange(redrawnAfterALanding, true)) {
          Home().RefreshAllBalances();
        }
        if (const int now = *ParseInt(Shown(panel)); now != seen.back()) seen.push_back(now);
        return false;
      },
      5);
  EXPECT_EQ(seen.front(), 500);
  EXPECT_TRUE(std::ranges::is_sorted(seen)) << ::testing::PrintToString(seen);
  EXPECT_EQ(seen.back(), 520);
}

TEST_F(Rewards, StarsShowOnlyOnceTheyLand) {
  Start();
  // One star and nine stars take different paths, a single flight and a burst.
  for (int amount : {1, 9}) {
    const std::string before = Shown(*Home().starsBalanceManager);
    Data().addStars(amount);
    Home().starsBalanceManager->AnimateStarRewardCollect(amount);
    game.Wait(0.5f);
    EXPECT_EQ(Shown(*Home().starsBalanceManager), before);
    game.Wait(3);
    EXPECT_EQ(Shown(*Home().starsBalanceManager), std::to_string(Data().UserData().stars));
  }
}

// A single star flies as a child of the spot it lands on; a burst flies from the centre to it.
TEST_F(Rewards, StarsLandOnTheHeadersStarSpot) {
  Start();
  Node& spot = game.Find<HomeHeaderManager>()->StarAnimationTarget();
  // Has to be empty beforehand, so that the one effect found below is surely this star.
  ASSERT_TRUE(spot.Children().empty());
  Home().starsBalanceManager->AnimateStarRewardCollect(1);
  ASSERT_EQ(spot.FindAll<AnimationFlyingEffectView>().size(), 1u);
  game.Wait(3);
  EXPECT_TRUE(spot.FindAll<AnimationFlyingEffectView>().empty());
}

TEST_F(Rewards, ABurstRoundsUpToItsGroupAndRemovesItself) {
  Start();
  // The number flown can differ from the number asked for: 10 becomes 15, while 40 becomes 25.
  // Each one flown calls back once on landing.
  for (auto [asked, flown] : {std::pair{0, 0}, {3, 3}, {7, 7}, {10, 15}, {40, 25}}) {
    int landings = 0;
    Ref<RewardsMultiplierEffectView> burst = Home().Add<AnimationRewardsMultiplierEffectView>();
    burst->ShowEffect(7, Home().cashBalanceManager, asked, asked, {"icons/star"},
                      {&Home(), [&] { ++landings; }}, false);
    game.Wait(5);
    EXPECT_EQ(landings, flown);
    // The reference turns empty when the burst is destroyed, so this proves that it removed
    // itself.
    EXPECT_FALSE(burst);
  }
}

TEST_F(Rewards, AFlightCutShortStillCompletesOnce) {
  Start();
  int completions = 0;
  auto& flight = Home().Add<AnimationFlyingEffectView>();
  flight.ShowEffect(Vec2(300, 0), {"icons/star"}, false, {&Home(), [&] { ++completions; }}, true);
  // Destroyed in mid-flight. Whoever waits for the completion must still hear it, and the two
  // seconds that follow leave time for a wrong second call.
  flight.DestroyAfter(0.2f);
  game.Wait(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(Rewards, DiscoBallsFillTheRingExactlyOnce) {
  Start();
  // Keeps the progression from turning these into level-ups.
  Data().OnDiscoballsAdded.Clear();
  for (int amount : {1, 3, 10}) {
    // Sounds of earlier passes are counted too, so only the difference to this number belongs to
    // the current amount.
    const int hits = TimesHeard("rewards/badge_hit");
    int heard = 0;
    Home().OnPlaySession();
    Data().addDiscoballs(amount);
    Home().OnLevelSuccessAnimDone(1);
    game.WaitFor(
        [&] { return (heard = std::max(heard, TimesHeard("rewards/badge_hit") - hits)) > 1; }, 5);
    EXPECT_EQ(heard, 1) << amount;
    EXPECT_TRUE(UntilHomeIsFree(game)) << amount;
  }
}

TEST_F(Rewards, AChangedBalanceWithNothingToFlyStillResolves) {
  Start();
  ASSERT_EQ(Data().LastDiscoballsRewardAmount(), 0);
  Home().OnPlaySession();
  // Written past addDiscoballs, so the balance differs while the last reward amount stays 0. The
  // home sees a change but has nothing to animate, and must still end the turn.
  Data().UserData().discoballs += 1;
  Home().OnLevelSuccessAnimDone(1);
  EXPECT_TRUE(UntilHomeIsFree(game));
}

}  // namespace
}  // namespace mm
