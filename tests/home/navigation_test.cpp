/*
 * Moves between the main tabs by taps, swipes and calls, and checks that the bar, the pager and
 * the visibility of the pages agree. ExpectOn waits for the slide to end before it compares them,
 * so each step starts from a page at rest. The tests then cover what holds the pages still, such
 * as a lock or hidden tabs, and what must leave the deck usable, such as a closed popup. The last
 * one checks that the controls fit windows of several shapes.
 */
#include "engine/scene/display.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/screen_pager.h"
#include "home/screen/home_visual_manager.h"
#include "tests/home/home_fixture.h"

namespace mm {
namespace {

class Navigation : public HomeFixture {
 protected:
  // Drags across the middle of the screen. A positive distance goes to the right and brings in the
  // page on the left: from Shop, 600 leads to LeaderBoard.
  void Swipe(float distance, float y = 200) {
    game.Drag({{-distance / 2, y}, {0, y}, {distance / 2, y}});
  }

  void ExpectOn(MainTabs tab) {
    game.Wait(1);
    EXPECT_EQ(Hub().bottomBarManager->CurrentScreenIndex(), tab);
    // The scroll position counts in pages, so a page at rest has exactly its tab's index, with no
    // fraction left from the slide.
    EXPECT_EQ(Hub().Pager().ScrollPosition(), static_cast<float>(tab));
    for (int index = 0; index < kMainTabCount; ++index) {
      const auto each = static_cast<MainTabs>(index);
      EXPECT_EQ(Hub().Pager().ScreenOf(each).IsScreenVisibilityOn(), each == tab) << index;
    }
  }
};

TEST_F(Navigation, TabsChangeByTapAndBySwipe) {
  Start();
  game.Tap("ShopTab");
  ExpectOn(MainTabs::Shop);
  // Shop is the last page on this side, so the swipe must spring back.
  Swipe(-600);
  ExpectOn(MainTabs::Shop);
  Swipe(600);
  ExpectOn(MainTabs::LeaderBoard);
  // Too short to turn the page; the pager has to return to where it was.
  Swipe(60);
  ExpectOn(MainTabs::LeaderBoard);
  game.Tap("DecksTab");
  ExpectOn(MainTabs::Decks);
  // At this height the drag runs over the tab bar, and it must turn the page all the same.
  Swipe(-600, -880);
  ExpectOn(MainTabs::FriendsZone);
  Hub().bottomBarManager->OnHomeButtonPressed();
  ExpectOn(MainTabs::Home);
}

TEST_F(Navigation, TheLockHoldsTabsAndPagerAndTheLastCallWins) {
  Start();
  Home().ManualLock("one", true);
  Home().ManualLock("two", true);
  Swipe(600);
  // The point lies on the shop's tab. A tap by position just has no effect under the lock, while a
  // tap by name would wait for a button that can be pressed.
  game.Tap(Vec2(446, -870));
  ExpectOn(MainTabs::Home);
  // Locks are not counted and names need not match: one release under a third name undoes both.
  Home().ManualLock("three", false);
  game.Tap(Vec2(446, -870));
  ExpectOn(MainTabs::Shop);
}

// The home hides the tabs while it shows something of its own, such as the choice of a look for a
// task just built. The pages hold still till they come back, and a player away on another tab is
// brought home, where what hid them is.
TEST_F(Navigation, WhileTheTabsAreHiddenThePagesHoldStillOnTheHome) {
  Start();
  game.Tap("LeadersTab");
  ExpectOn(MainTabs::LeaderBoard);
  Home().homeVisualManager->ToggleHomeComponents(false);
  ExpectOn(MainTabs::Home);
  Swipe(600);
  ExpectOn(MainTabs::Home);
  Swipe(-600);
  ExpectOn(MainTabs::Home);
  Home().homeVisualManager->ToggleHomeComponents(true);
  // The same swipe that did nothing while the tabs were hidden now turns the page.
  Swipe(-600);
  ExpectOn(MainTabs::LeaderBoard);
}

TEST_F(Navigation, EveryPopupOfTheHomeGivesTheDeckBack) {
  Start();
  for (const char* button : {"SettingsButton", "StarsButton", "CashButton", "AvatarButton",
                             "TasksButton", "FansButton"}) {
    game.Tap(button);
    game.Wait(1.5f);
    // The fans popup has a close button with a name of its own.
    game.Tap(game.Sees("CloseFans") ? "CloseFans" : "CloseButton");
    EXPECT_TRUE(UntilHomeIsFree(game)) << button;
  }
  game.Tap("PlayDeck");
  EXPECT_TRUE(game.WaitFor([&] { return Hub().IsPlayingMode(); }));
}

TEST_F(Navigation, TheBackKeyClosesEveryPopupOfTheHomeAndGivesTheDeckBack) {
  Start();
  for (const char* button : {"SettingsButton", "StarsButton", "CashButton", "AvatarButton",
                             "TasksButton", "FansButton"}) {
    game.Tap(button);
    game.Wait(1.5f);
    game.PressKey(Key::Escape);
    EXPECT_TRUE(UntilHomeIsFree(game)) << button;
    // The flag is checked as well as the lock, since closing by key must clear what closing by
    // button clears.
    EXPECT_FALSE(Home().IsHomePopupsOpen) << button;
  }
  game.Tap("PlayDeck");
  EXPECT_TRUE(game.WaitFor([&] { return Hub().IsPlayingMode(); }));
}

TEST_F(Navigation, AnInterruptedSlideStillEndsInPlace) {
  Start();
  const Vec2 deck = game.Until("PlayDeck").GlobalPosition();
  const Vec2 tab = game.Until("HomeTab").GlobalPosition();
  Home().homeVisualManager->ToggleHomeComponents(false);
  // The controls are partway through sliding out when they are called back. They must end exactly
  // where they stood before, not at a place reckoned from the point of the interruption.
  game.Wait(0.4f);
  Home().homeVisualManager->ToggleHomeComponents(true);
  game.Wait(2);
  EXPECT_EQ(game.Until("PlayDeck").GlobalPosition(), deck);
  EXPECT_EQ(game.Until("HomeTab").GlobalPosition(), tab);
}

TEST_F(Navigation, ControlsFitEveryScreenShapeWithoutOverlapping) {
  Start();
  DisplayInfo& display = game.Application().Display();
  // The shapes are 9:16, 9:20 and 3:4.
  for (Vec2i size : {Vec2i(540, 960), Vec2i(540, 1200), Vec2i(720, 960)}) {
    display.SetWindowSize(size);
    game.Wait(0.1f);
    std::vector<Rect> placed;
    for (const char* name : {"AvatarButton", "CashButton", "StarsButton", "SettingsButton",
                             "TasksButton", "PlayDeck", "FansButton", "DecksTab", "ShopTab"}) {
      // Shrunk by one unit on each side, so that controls whose edges just touch do not count as
      // overlapping.
      const Rect bounds = game.Until(name).GlobalBounds().Grown(-1);
      EXPECT_TRUE(display.CanvasRect().Contains(bounds.min)) << name;
      EXPECT_TRUE(display.CanvasRect().Contains(bounds.max)) << name;
      // Each control is compared with those placed before it, which covers every pair once for
      // each window size.
      for (const Rect& other : placed)
        EXPECT_FALSE(bounds.Overlaps(other)) << name;
      placed.push_back(bounds);
    }
  }
}

}  // namespace
}  // namespace mm
