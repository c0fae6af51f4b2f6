/*
 * Exercises the play deck from press to running level, and the ways an empty deck gets cards
 * again: timer, cash, ad, free pack and flights from elsewhere. Most tests change the balance or
 * the clock, let the app run and then compare the stored count with the count on screen. Settles
 * is the recurring check that the home has been given back after an animation. Two small tests at
 * the end cover pure functions of the views, and a parameterised one taps twice in quick
 * succession.
 */
#include <limits>

#include "cards/play_deck/home_infinity_manager.h"
#include "cards/play_deck/play_deck_view.h"
#include "cards/rewards/claim_flows.h"
#include "cards/rewards/home_rewards_animation_view.h"
#include "core/data/i_ads_manager.h"
#include "core/data/reward_timers.h"
#include "core/settings/card_tier.h"
#include "engine/engine.h"
#include "home/main_scene/main_scene_manager.h"
#include "hosting/flow/platform_games.h"
#include "tests/cards/home_fixture.h"
#include "tests/support/double_tap.h"
#include "tools/drive/level_player.h"

namespace mm {
namespace {

class PlayDeck : public HomeFixture {
 protected:
  bool IsInGame() const { return static_cast<bool>(app.Get<PlatformGames>().gamesPortManager); }
  // Plays the flight alone. The balance is not touched, so a test that wants more cards calls
  // addCards beforehand.
  void FlyCards(int amount, bool isPackManagerAction = false) {
    Home().Make<ClaimNewCardsFlow>(TierCardSprite(kRegularTier), amount, false,
                                   isPackManagerAction);
  }
  // The first start has no ad offers yet; the second has.
  void StartEmptyWithAdOffer() {
    StartWith(0);
    app.Restart();
    app.Until("BuyPackButton/\"FREE\"");
  }
  // Needs a playable deck on the home. It returns right after the last tap, so callers wait for
  // the home themselves.
  void LoseALevel() {
    app.Tap("PlayDeck");
    WaitUntilLevelRuns(app);
    app.Get<PlatformGames>().EndLevel(false, 0, 1, FailMode::OutOfMoves);
    app.Tap("DeclinePlayOn");
    app.Tap("GiveUp");
  }
};

TEST_F(PlayDeck, APressSpendsOneCardFlipsItAndOpensTheDealtGame) {
  StartWith(5);
  app.Tap("PlayDeck");
  // The card is paid at the press, before the flip has run.
  EXPECT_EQ(User().cards, 4);
  // Brackets the hand-over: at 2.2 the card is still turning and no game is open, at 2.7 the game
  // must be there.
  app.Wait(2.2f);
  EXPECT_TRUE(app.Sees("FlippingCard/GameIcon"));
  EXPECT_FALSE(IsInGame());
  app.Wait(0.5f);
  EXPECT_TRUE(IsInGame());
  EXPECT_EQ(app.Get<PlatformGames>().GameId(), 8);
  // Checked again because opening the game must not charge a second time.
  EXPECT_EQ(User().cards, 4);
}

TEST_F(PlayDeck, CardsArrivingDuringTheFlipDoNotLetAReleaseSpendAgain) {
  StartWith(3);
  app.Tap("PlayDeck");
  // New cards refresh the deck in the middle of the flip, which must not make it pressable again.
  // The tap and the direct release below try both ways in; the count stays at 3 - 1 = 2.
  Deck().OnNewPackAchieved(false, false);
  app.Wait(1.8f);
  app.Tap(Deck().GlobalPosition());
  Deck().OnPlayButtonUp();
  EXPECT_EQ(User().cards, 2);
  EXPECT_TRUE(Home().IsHomeInteractionLocked());
}

TEST_F(PlayDeck, APressThatDrawsNoCardGivesTheHomeBack) {
  StartWith(1);
  // Empties the balance without asking the deck to update, so that a press finds nothing to draw.
  // The home must then unlock again and offer a pack instead of entering play.
  Hub().setCards(0);
  app.Tap("PlayDeck");
  EXPECT_TRUE(Settles());
  EXPECT_FALSE(app.Find<MainSceneManager>()->IsPlayingMode());
  EXPECT_TRUE(app.Sees("BuyPackButton"));
}

TEST_F(PlayDeck, ArrivingCardsEndAnAnnouncedAnimation) {
  StartWith(2);
  // Announces an animation that has not begun, so the next press is ignored and the count stays 2.
  // The landing of the three cards must clear that state, or the final press from 5 to 4 could not
  // happen.
  Deck().AnimationStarted();
  app.Tap("PlayDeck");
  EXPECT_EQ(User().cards, 2);
  Hub().addCards(3);
  FlyCards(3);
  WaitForCount(5);
  app.Tap("PlayDeck");
  EXPECT_EQ(User().cards, 4);
}

TEST_F(PlayDeck, LosingTheLastCardLeavesAnOfferOnAnUnlockedHome) {
  StartWith(1);
  LoseALevel();
  app.Until("BuyPackButton");
  EXPECT_TRUE(Settles());
  // Updated again while it is still empty, the deck must report again.
  Home().OnPlaySession();
  Home().OnGameQuit();
  EXPECT_TRUE(Settles());
}

TEST_F(PlayDeck, TheTimerFliesItsCardIntoAnEmptyDeckAndAPartOne) {
  StartWith(0);
  app.Away(Hub().getRestoreDuration());
  WaitForCount(1);
  EXPECT_TRUE(Settles());
  // The second round starts from one card, to cover the deck that is not empty.
  app.Away(Hub().getRestoreDuration());
  WaitForCount(2);
}

TEST_F(PlayDeck, AnEmptyDeckWaitsForACountdownThatLagsBehindTheCalendar) {
  StartWith(1);
  // Leaves about 30 on both clocks, then moves the calendar alone by 20, leaving it 10 and the
  // countdown 30. After the wait of 25 the calendar is about 15 past due while the countdown still
  // has 5 to go, and the card must arrive all the same.
  app.Away(Hub().getRestoreDuration() - 30);
  app.System().clock.Advance(20);
  Hub().setCards(0);
  Deck().CheckCardsAndAdjustStatus();
  app.Wait(25);
  WaitForCount(1);
}

TEST_F(PlayDeck, ACardThatFallsDueDuringALevelIsOnTheDeckAfterIt) {
  StartWith(3);
  app.Tap("PlayDeck");
  WaitUntilLevelRuns(app);
  app.Away(Hub().getRestoreDuration());
  app.Wait(0.6f);
  // The card fell due while the level was running, and its flight must not be drawn over the game.
  EXPECT_FALSE(app.Sees("AnimationFlyingEffectView/Image"));
  app.Wait(4);
  app.Get<PlatformGames>().EndLevel(true, 0, 1, FailMode::OutOfMoves);
  app.Tap("ClaimRewards");
  WaitForCount(4);
  EXPECT_TRUE(Settles());
}

TEST_F(PlayDeck, ADeckThatHasFilledUpIsFlownNoCard) {
  StartWith(4);
  // The fifth card fills the deck after the start, so the restore time that passes next must bring
  // no flight.
  Hub().addCards(1);
  Deck().CheckCardsAndAdjustStatus();
  app.Away(Hub().getRestoreDuration());
  app.Wait(0.5f);
  EXPECT_FALSE(Deck().homeRewardsAnimationView->AreCardsFlying());
}

TEST_F(PlayDeck, CashRefillsAnEmptyDeckOrElseOpensTheShop) {
  StartWith(0);
  // One short of the price opens the shop. With the missing unit added the cash equals the cost
  // exactly, which is enough, and nothing is left.
  Hub().setCash(Hub().getPackRefillCost() - 1);
  app.Tap("BuyPackButton");
  app.Tap("ShopPopupScene/CloseButton");
  Hub().addCash(1);
  app.Tap("BuyPackButton");
  WaitForCount(5);
  EXPECT_EQ(User().cash, 0);
}

TEST_F(PlayDeck, AnAbandonedAdCanBeTriedAgainAndAWatchedOnePays) {
  StartEmptyWithAdOffer();
  app.Tap("BuyPackButton");
  app.Tap("\"Close early\"");
  app.Wait(1);
  EXPECT_EQ(User().cards, 0);
  // A subscriber left behind by the abandoned ad would still be listening when the second ad
  // completes.
  EXPECT_FALSE(Hub().AdsManager->RewardAdCompleted.HasSubscribers());
  // Another screen asking about its own offer must not change what the deck's ad pays.
  Hub().AdsManager->GetRewardedAdResponse(REWARDED_AD_SUBTYPE::REVIVE);
  app.Tap("BuyPackButton");
  app.Tap("\"Watch to the end\"");
  WaitForCount(2);
}

TEST_F(PlayDeck, TheFirstEmptyDeckGivesAnHourOfFreePlays) {
  // Without the key the app treats the coming empty deck as the first one. It has to go before the
  // start.
  app.Prefs().DeleteKey("pack_counter");
  StartWith(0);
  app.Tap("BuyPackButton");
  app.Until("UnlimitedBadge");
  EXPECT_TRUE(Settles());
  // The tolerance allows for the time that runs while the home settles.
  EXPECT_NEAR(Hub().rewardTimersManager->GetCardsUnlimitedEpoch(), 3600, 3);
  EXPECT_FALSE(Deck().IsNewPackOnboardingPending());
  app.Wait(2);
  // Uses up the free hour, after which the restore timer has brought a card and the badge is gone.
  app.Away(3600);
  WaitForCount(1);
  EXPECT_FALSE(app.Sees("UnlimitedBadge"));
}

TEST_F(PlayDeck, ACardThatFellDueDuringTheFreePackDoesNotStopLaterCountdowns) {
  app.Prefs().DeleteKey("pack_counter");
  StartWith(0);
  app.Until("Hand");
  // Makes a card fall due while the hand is still pointing at the free pack, before it is taken.
  app.Away(Hub().getRestoreDuration());
  app.Tap("BuyPackButton");
  ASSERT_TRUE(Settles());

  // Ends the free plays at once; otherwise the lost level would cost no card and the deck would
  // not run empty.
  Hub().rewardTimersManager->RemoveTimer(REWARD_TIMER::UNLIMITED_CARDS, 0);
  LoseALevel();
  app.Until("BuyPackButton");
  ASSERT_TRUE(Settles());
  // The countdown must be visible and running again, and one more restore time must deliver a
  // card.
  EXPECT_TRUE(app.Sees("NextCardsPackManager/TimerRemainningTime"));
  app.Away(Hub().getRestoreDuration());
  WaitForCount(1);
}

TEST_F(PlayDeck, CardsFromElsewherePostponeTheFreePack) {
  app.Prefs().DeleteKey("pack_counter");
  StartWith(0);
  app.Until("Hand");
  Hub().addCards(2);
  FlyCards(2);
  WaitForCount(2);
  EXPECT_TRUE(Settles());
  EXPECT_FALSE(app.Sees("Hand"));
  // The free pack is put off, not used up: the hand goes away but the offer stays pending for a
  // later empty deck.
  EXPECT_TRUE(Deck().IsNewPackOnboardingPending());
}

TEST_F(PlayDeck, APopupOpenedWhileARefillLandsStillGivesTheHomeBack) {
  StartWith(0);
  app.Tap("BuyPackButton");
  // Opens another popup while the refill is under way, so two things hold the home at once and
  // both must let go.
  app.Tap("AvatarButton");
  app.Wait(5);
  app.Tap("RoadToFamePopupScene/CloseButton");
  EXPECT_TRUE(Settles());
  WaitForCount(5);
}

TEST_F(PlayDeck, ADirectLaunchSpendsNoCardAndAnUnknownGameChangesNothing) {
  StartWith(3);
  // No game has this id, so the call must leave the home usable for the valid launch that follows.
  Deck().ForceStartGame(404, 1);
  EXPECT_TRUE(Settles());
  Deck().ForceStartGame(8, 3);
  WaitUntilLevelRuns(app);
  EXPECT_EQ(User().cards, 3);
}

TEST_F(PlayDeck, OverlappingFlightsAndAnEmptyOneEachEnd) {
  StartWith(0);
  app.Away(Hub().getRestoreDuration());
  // The timer's flight has to be in the air before the next two are added, or they would not
  // overlap.
  ASSERT_TRUE(app.WaitFor([&] { return Deck().homeRewardsAnimationView->AreCardsFlying(); }));
  Hub().addCards(120);
  FlyCards(12);
  // A flight of no cards has no landing to wait for, yet it must end as well or the home would
  // stay locked.
  FlyCards(0);
  EXPECT_TRUE(Settles());
  app.Wait(5);
  // One card from the timer and 120 added make 121, more than the label spells out.
  EXPECT_TRUE(app.Sees("CardCount/\"99+\""));
}

TEST(PlayDeckLooks, TheMassMovesWithTheCountUpToTwentyFive) {
  EXPECT_EQ(PlayDeckView::GetDeckMassImagePosition(40), Vec2(-8, 66));
  // The values fit a straight line from (-35.5, 106) at zero, moving by (1.1, -1.6) a card: one
  // card gives (-34.4, 104.4), and 25 give (-8, 66), where 40 is held too.
  EXPECT_NEAR(PlayDeckView::GetDeckMassImagePosition(1).x, -34.4f, 0.01f);
  EXPECT_NEAR(PlayDeckView::GetDeckMassImagePosition(1).y, 104.4f, 0.01f);
  // A stored count of any size stays within the stack's range.
  EXPECT_EQ(PlayDeckView::GetDeckMassImagePosition(std::numeric_limits<int>::min()),
            PlayDeckView::GetDeckMassImagePosition(0));
}

TEST(PlayDeckLooks, AnUnlimitedRewardIsLabelledInWholeHoursOrMinutes) {
  // Parts of a unit are dropped, so 59 seconds are 0m and 7199 are 1h. Exactly one hour still
  // reads 60m.
  for (const auto& [seconds, label] : {std::pair{59, "0m"}, {3600, "60m"}, {7199, "1h"}}) {
    EXPECT_EQ(HomeInfinityManager::GetHoursOrMinutesBySeconds(seconds), label);
  }
}

class QuickTapsOnTheDeck : public PlayDeck, public testing::WithParamInterface<TapGap> {};

TEST_P(QuickTapsOnTheDeck, SpendOneCardOnOneLevel) {
  StartWith(5);
  TapTwice(app, "PlayDeck", GetParam());
  WaitUntilLevelRuns(app);
  // Gives a second launch time to show up before the cards and loaded scenes are counted.
  app.Wait(3);
  EXPECT_EQ(User().cards, 4);
  EXPECT_EQ(LoadedGameScenes(app), 1);
}

// The printed gap becomes part of the test name, so it must consist of characters that GoogleTest
// allows there.
INSTANTIATE_TEST_SUITE_P(Gaps, QuickTapsOnTheDeck,
                         testing::Values(TapGap::OneFrame, TapGap::TwoFrames),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace mm
