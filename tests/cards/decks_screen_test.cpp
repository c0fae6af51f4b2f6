/*
 * Drives the deck grid, its preview and the new-deck popup through taps on the running home.
 * Unlocks are injected as hub events, after which the tests follow the popup, the grid and the
 * saved choice. Choosing takes two steps: a tap on a deck previews it, and a further tap on its
 * select button makes it the current one.
 */
#include "cards/decks_screen/deck_card.h"
#include "cards/decks_screen/decks_screen_manager.h"
#include "cards/decks_screen/preview_deck_card.h"
#include "tests/cards/home_fixture.h"

namespace mm {
namespace {

class DecksScreen : public HomeFixture {
 protected:
  DecksScreenManager& Screen() const { return *app.Find<DecksScreenManager>(); }
};

// The home's first frame is the launch's longest, and the tab's page is not on screen in it.
TEST_F(DecksScreen, TheGridIsFilledInTheFrameAfterTheHomesFirstAndShownOnTheTab) {
  app.Start();
  // The wait must end on the very frame in which the manager appears, because the single step
  // below is what fills the grid.
  ASSERT_TRUE(app.WaitFor([&] { return app.Find<DecksScreenManager>().IsAlive(); }));
  EXPECT_TRUE(Screen().FindAll<DeckCard>().empty());
  app.Step();
  EXPECT_FALSE(Screen().FindAll<DeckCard>().empty());
  app.Until("HomePlayManager");
  app.Tap("DecksTab");
  app.Tap("Deck2");
  EXPECT_TRUE(app.Sees("\"Level 6\""));
}

TEST_F(DecksScreen, ALockedDeckCannotBeChosen) {
  StartWith(5);
  app.Tap("DecksTab");
  app.Tap("Deck2");
  EXPECT_TRUE(app.Sees("\"Level 6\""));
  EXPECT_FALSE(app.Sees("SelectDeck"));
  // The button is absent, so the method is called directly: the lock has to hold there too, not
  // just in what the preview shows.
  app.Find<PreviewDeckCard>()->SelectCard();
  EXPECT_EQ(User().currentDeckId, 1);
}

TEST_F(DecksScreen, TheFacebookDeckOffersToConnect) {
  StartWith(5);
  app.Tap("DecksTab");
  app.Tap("Deck6");
  app.Tap("ConnectFacebook");
  // Cancelling the login leaves the popup open, so it still has to be closed by its own button.
  app.Tap("TestCancel");
  app.Tap("FbPopupScene/CloseButton");
  EXPECT_TRUE(app.WaitFor([&] { return !app.Sees("FbPopupScene"); }));
}

TEST_F(DecksScreen, OnlyTheLastNewDeckIsPresentedAndItsNewSlotTakesTaps) {
  StartWith(5);
  int collected = 0;
  // Counts how often the screen reports that its new decks are done, which must be once even
  // though two were unlocked.
  Screen().AllDecksCollected.Subscribe(Home(), [&] { ++collected; });
  Hub().InvokeNewDeckUnlocked(3);
  Hub().InvokeNewDeckUnlocked(9);
  ASSERT_TRUE(Screen().CheckForNewDeck());
  ASSERT_TRUE(Screen().CheckForNewDeck()) << "asking again must not stack a second popup";
  app.Until("ClaimNewDeckPrefab/\"Golden Ticket\"");
  app.Tap("ClaimDeck");
  app.Wait(1);
  EXPECT_EQ(collected, 1);
  EXPECT_FALSE(app.Sees("ClaimNewDeckPrefab"));
  // Claiming uses up both unlocks, so deck 3 does not come back as a popup of its own.
  EXPECT_FALSE(Screen().CheckForNewDeck());

  // Deck 9 was hidden until now, so the grid has grown and ends with deck 8.
  app.Tap("DecksTab");
  app.Wait(1);
  // Moves 700 units along y in all, from -600 to 100, to bring the end of the grid into view.
  app.Drag({{0, -600}, {0, -300}, {0, 100}});
  app.Wait(2);
  app.Tap("Deck8");
  EXPECT_TRUE(app.Sees("\"Sweet Tooth\""));
}

TEST_F(DecksScreen, TheChosenDeckIsKeptAndPreviewedOnReturn) {
  StartWith(5);
  // Deck 5 has to be unlocked first, as a locked deck offers no select button.
  Hub().InvokeNewDeckUnlocked(5);
  app.Tap("DecksTab");
  app.Tap("Deck5");
  app.Tap("SelectDeck");
  // Previews deck 1 without selecting it; after the restart the screen must return to deck 5, not
  // to the last one looked at.
  app.Tap("Deck1");
  app.Tap("HomeTab");
  app.Restart();
  app.Tap("DecksTab");
  app.Until("Deck5/InUse");
  EXPECT_TRUE(app.Sees("\"Neon Beats\""));
}

}  // namespace
}  // namespace mm
