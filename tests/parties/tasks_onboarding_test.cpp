// The steps that point at the Tasks button, under the hands of an impatient player.

#include "meta/parties/tasks/home_tasks_manager.h"
#include "meta/parties/tasks/tasks_popup_manager.h"
#include "tests/support/party_game.h"

namespace mm {
namespace {

class FirstTaskStepTest : public testing::Test {
 protected:
  void StartWithStars(int stars) {
    // Stored before Start, so that the game opens at this step of the tour.
    game.Prefs().SetInt("onboarding_state", TasksPopupManager::kFirstTaskOnboardingState);
    game.Start();
    game.Until("TasksButton/Hand");
    game.Hub().setStars(stars);
    game.Wait(1);
    // Kept as a point, so a later tap goes to that place on the screen rather than to a node found
    // by name.
    tasksButton = game.Until("TasksButton").GlobalPosition();
  }

  PartyGame game;
  Vec2 tasksButton{};
};

TEST_F(FirstTaskStepTest, TapsOnTheButtonWhileThePopupLoadsAndTheTaskBuildsAreIgnored) {
  StartWithStars(1);
  Button& button = *game.Find<HomeTasksManager>()->tasksButton;
  game.Tap(tasksButton);
  // Raised on the button itself, this second click reaches its listeners whatever covers the
  // button by then.
  button.Clicked.Raise();
  game.Tap("Build1");
  ASSERT_TRUE(game.WaitFor([&] { return !game.Sees("TasksPopup"); }));
  game.Wait(1);
  button.Clicked.Raise();

  game.Until("HomePlayManager/Hand");
  // A popup here would mean that one of the extra clicks had opened it again.
  EXPECT_FALSE(game.Sees("TasksPopup"));
}

TEST_F(FirstTaskStepTest, APlayerWithoutStarsIsSentToWinSome) {
  StartWithStars(0);
  game.Tap(tasksButton);
  game.Wait(1);
  game.Tap("TasksPopup/CloseButton");
  game.Until("HomePlayManager/Hand");
  game.Tap("PlayDeck");
  game.Until("GamesPort");
}

}  // namespace
}  // namespace mm
