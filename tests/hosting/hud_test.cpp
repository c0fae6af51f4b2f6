/*
 * Checks the level's HUD on its own calls: goals, moves, the streak bar, the goal intro and the
 * popup queue. The Hud fixture starts a stub level and writes each event as a word into one
 * string, so a single comparison covers which events came, how often and in what order. The tests
 * then call the HUD directly, and wait only where an animation decides when something is reported.
 */
#include "hosting/flow/popups_manager.h"
#include "hosting/hud/goal_panel_manager.h"
#include "tests/hosting/hosting_test.h"

namespace mm {
namespace {

class Hud : public HostingTest {
 protected:
  // The subscriptions come after StartLevel has waited for the level to run, so the level's own
  // intro is not in `events` and an "intro " there would be a replay.
  void SetUp() override {
    Boot();
    StartLevel();
    hud = app.Find<GamesHUDManager>();
    hud->OnSuccessCompleted.Subscribe(*hud, [this] { events += "success "; });
    hud->OnFailCompleted.Subscribe(*hud, [this] { events += "fail "; });
    hud->OnGoalPanelHidden.Subscribe(*hud, [this] { events += "intro "; });
    hud->OnStreakFillCompleted.Subscribe(*hud, [this] { events += "fill "; });
    hud->OnColorStreakCompleted.Subscribe(*hud, [this](int) { events += "color "; });
  }

  Ref<GamesHUDManager> hud;
  std::string events;
};

using GoalIntro = HostingTest;

// The panel waits beside the screen before it slides in, where no frame draws it: the frame that
// first did would wait for every one of its pictures at once.
TEST_F(GoalIntro, ThePanelsPicturesAreMadeBeforeItSlidesIn) {
  // Short enough that the panel has not yet begun to slide when its pictures are checked.
  constexpr float kWithinLeadIn = 0.35f;
  app.EnableDrawing();
  Launch();
  ASSERT_TRUE(app.WaitFor([&] { return app.Find<GoalPanelManager>().IsAlive(); }));
  app.Wait(kWithinLeadIn);
  ExpectPicturesMade(*app.Find<GoalPanelManager>());
}

TEST_F(Hud, NewDataNeitherReplaysTheIntroNorDoublesTheEvents) {
  hud->SetData({}, 2, 3, 1);
  hud->SetData({{2, "icons/star"}, {1, "icons/cash"}}, 1, 3, 1);
  // With the third argument true the value is set rather than added, and a goal holds at most
  // 1000, so 5000 reads back as 1000.
  hud->UpdateGoal(0, 5000, true, false);
  EXPECT_EQ(hud->ActiveGoalContainer()->GetGoalValue(0), 1000);
  // The first goal is met now, but the second still asks for 1, so nothing is reported.
  hud->UpdateGoal(0, 0, true, true);
  EXPECT_EQ(events, "");
  // 1 - 4 falls below zero and counts as met, which gives the first success. The one move left
  // then goes to 0 and fails, and touching a goal already met reports success again.
  hud->UpdateGoal(1, -4, false, true);
  hud->UpdateMoves(-1, false, true);
  hud->UpdateGoal(1, -1, false, true);
  EXPECT_EQ(events, "success fail success ");
  app.Wait(5);
  EXPECT_EQ(events, "success fail success ");
}

TEST_F(Hud, MovesReportHowTheyChanged) {
  hud->SetData({}, 6, 3, 1);
  GameMovesContainerManager& moves = *hud->ActiveMovesContainer();
  // From 6 moves, 5 enters the alert and 4 stays in it. Taking 5 more would go below zero and is
  // refused, and the last call sets 7 instead of adding it.
  EXPECT_EQ(moves.UpdateMoves(-1, false), MovesChange::EnteredAlert);
  EXPECT_EQ(moves.UpdateMoves(-1, false), MovesChange::DownOrSame);
  EXPECT_EQ(moves.UpdateMoves(-5, false), MovesChange::Refused);
  EXPECT_EQ(moves.UpdateMoves(7, true), MovesChange::Up);
  EXPECT_EQ(hud->GetMovesData(), 7);
  EXPECT_EQ(events, "");
}

TEST_F(Hud, AFullStreakBarPaysAtOnceUnlessItWasOneColour) {
  // The bar takes no move before it is enabled.
  EXPECT_FALSE(hud->IncreaseStreakBar(1));
  hud->EnableStreakBar(0);
  hud->StreakBar().enableColorStreak = true;
  // The fifth move fills the five slots, and the 2 among the 1s makes it a mixed fill.
  for (const int color : {1, 1, 2, 1, 1}) {
    hud->IncreaseStreakBar(color);
  }
  EXPECT_EQ(events, "fill ");
  // A move made while the full bar still shows starts the next fill, and stays lit.
  hud->IncreaseStreakBar(2);
  app.Wait(1);
  EXPECT_EQ(hud->StreakBar().LitSlots(), 1);
  // With the move made above these make five of colour 2, so the colour event comes in place of
  // the plain fill.
  for (int move = 0; move < 4; ++move) {
    hud->IncreaseStreakBar(2);
  }
  EXPECT_EQ(events, "fill color ");
  app.Wait(1);
  EXPECT_EQ(hud->StreakBar().LitSlots(), 0);
}

TEST_F(Hud, TheColumnDropStreakPaysWhenItsPrizeLands) {
  hud->SetVozozIdurMode(9, 5, 1);
  hud->EnableStreakBar(1);
  for (int move = 0; move < hud->StreakBar().SlotCount(); ++move) {
    hud->IncreaseStreakBar(GameStreakContainerManager::kNoColor);
  }
  // The bar is full already, but the fill is reported only between 0.9 and 1.2 seconds later.
  app.Wait(0.9f);
  EXPECT_EQ(events, "");
  app.Wait(0.3f);
  EXPECT_EQ(events, "fill ");
}

TEST_F(Hud, QueuedPopupsTakeTurns) {
  auto& queue = hud->Make<PopupsManager>();
  queue.ShowPopup("GameInfoPopup", {hud.Get(), [&] { events += "first "; }});
  queue.ShowPopup("QuitGamePopup");
  queue.ShowPopup("GameInfoPopup", {hud.Get(), [&] { events += "second "; }});
  app.Step();
  // The quit popup is taken back before its turn, so the second info popup follows the first
  // directly.
  queue.HidePopup("QuitGamePopup");
  app.Step();
  EXPECT_EQ(events, "first ");
  queue.HidePopup("GameInfoPopup");
  app.Step();
  EXPECT_EQ(events, "first second ");
  EXPECT_EQ(queue.GetPopupStackSize(), 1);
}

}  // namespace
}  // namespace mm
