/*
 * Plays levels through the running game: taps go to cards, the pot or named buttons, and results
 * are read back from the rules, the table's views and the HUD. Rules and views change at different
 * moments, so a test taps, waits for a condition or for input to return, and then checks. Small
 * JSON levels handed to Open fix the cards where a test depends on them; the other tests start a
 * level by number.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/data/data_manager.h"
#include "games/matching/card_solitaire/game_record.h"
#include "games/matching/card_solitaire/game_scene.h"
#include "games/matching/card_solitaire/level_master.h"
#include "games/matching/card_solitaire/touch_manager.h"
#include "games/matching/card_solitaire/views/card_view.h"
#include "games/matching/card_solitaire/views/table_view.h"
#include "hosting/features/tutorial_overlay.h"
#include "hosting/flow/platform_games.h"
#include "hosting/game_order.h"
#include "hosting/hud/games_hud_manager.h"
#include "hosting/records/game_id.h"
#include "hosting/scene_names.h"
#include "tests/support/running_level.h"
#include "tools/drive/level_player.h"

namespace mm::card_solitaire {
namespace {

// A level of one layer: a bomb about to go off beside another card, and a pot of one card that
// matches neither.
constexpr const char* kBombLevel = R"({
  "randomColors": [0, 1, 2], "tilesInThePot": 1, "playablePercentage": 0,
  "layout": {"grids": [{"tiles": {"a": {"color": 0, "number": 1}, "b": {"color": 1, "number": 2},
                                  "!": {"bomb": true}},
                        "board": ["a b"], "features": [["! ."]],
                        "bombs": [{"x": 0, "y": 0, "amount": 1}]}]}
})";

// Two cards side by side and a pot of three.
constexpr const char* kPlainLevel = R"({
  "randomColors": [0, 1, 2], "tilesInThePot": 3,
  "layout": {"grids": [{"tiles": {"a": {"color": 0, "number": 1}, "b": {"color": 1, "number": 2}},
                        "board": ["a b"]}]}
})";

class SolitaireLevel : public RunningLevel {
 protected:
  SolitaireLevel() : RunningLevel(game_id::kCardMatch, {}) {}

  // Dereferences levelMaster unchecked, so this and Rules() need a level that has loaded; where
  // none has, as in the torn-level test, go through Game().
  CardMatch_LevelMaster& Level() const { return *Scene<GameScene>().levelMaster; }
  const Solitaire& Rules() const { return *Level().game; }
  GameScene& Game() const { return Scene<GameScene>(); }

  // Taps what a player would: a matching face-up card, or the pot.
  void TapAMove() {
    // The first card in board order that passes all four checks is tapped and ends the move; the
    // pot is reached only when no card passes.
    for (const int id : Rules().Board()) {
      const Card& card = Rules().At(id);
      if (card.faceUp && !card.tutorialLock && Rules().CanTap(id) && Rules().Matches(id)) {
        return app.Tap(Level().table->GlobalPositionOf(id));
      }
    }
    app.Tap(Level().table->PotGlobalPosition());
  }
  void UseJoker() {
    // The joker is a new card, so the count is taken before the taps and its growth shows that the
    // rules have added it. Waiting for input alone could return before the booster had taken
    // effect.
    const int before = static_cast<int>(Rules().Cards().size());
    app.Tap("Booster4");
    app.Tap("UseBooster");
    ASSERT_TRUE(app.WaitFor([&] { return std::ssize(Rules().Cards()) > before; }));
    UntilSettled();
  }
  void UntilSettled() {
    // A level that has ended may not take input again, so the end of the game also ends the wait.
    // The result is dropped: a caller's own checks have to notice a level that never settled.
    app.WaitFor([this] { return TakesInput() || !Host().IsGameRunning; });
  }

 private:
  bool TakesInput() const override { return Level().InputUsable(); }
};

TEST_F(SolitaireLevel, TheTutorialLevelPlaysItsThreeBoardsAndEndsOnce) {
  Open(1);
  std::vector<std::string> boards{Level().context.Name()};
  while (Host().IsGameRunning) {
    TapAMove();
    UntilSettled();
    // A name is added only when it differs from the last, so the list holds the boards in the
    // order they were reached.
    if (boards.back() != Level().context.Name()) boards.push_back(Level().context.Name());
  }
  // The name is the level number counted from zero, then the board, so level 1 starts at 0_0.
  EXPECT_EQ(boards, (std::vector<std::string>{"0_0", "0_1", "0_2"}));
  app.Until(level_scenes::kSuccess);
}

TEST_F(SolitaireLevel, TheLastBoardOfTheTutorialStartsWithNoMatchAndThePotHelps) {
  Open(1);
  while (Level().context.boardNumber < 2) {
    TapAMove();
    UntilSettled();
  }
  EXPECT_TRUE(Rules().ActiveMatching().empty());
  app.Tap(Level().table->PotGlobalPosition());
  UntilSettled();
  EXPECT_FALSE(Rules().ActiveMatching().empty());
}

// The bomb has one move left and sits on card 0. Drawing the single pot card spends that move, so
// the level is lost to the bomb with the pot already empty; that is why it is lost a second time
// once the play-on has given the bomb its 1 back.
TEST_F(SolitaireLevel, APlayOnAfterABombRestoresItAndStillSeesAStuckBoard) {
  Open(kRecord.levels, 8, kBombLevel);
  app.Tap(Level().table->PotGlobalPosition());
  app.Until(level_scenes::kFailBanner);
  EXPECT_EQ(Rules().LostBy(), FailMode::Bomb);
  app.Get<DataManager>().addCash(10000);
  app.Tap("PlayOn");
  ASSERT_TRUE(app.WaitFor([this] { return Host().IsGameRunning; }));
  EXPECT_EQ(Rules().At(0).bomb, 1);
  // Nothing matches and the pot is empty: the level is lost again rather than left waiting.
  ASSERT_TRUE(app.WaitFor([this] { return !Host().IsGameRunning; }));
  EXPECT_EQ(Rules().LostBy(), FailMode::OutOfMoves);
}

TEST_F(SolitaireLevel, OffersUndoShuffleAndJokerOnly) {
  Open(kRecord.levels, 8, kBombLevel);
  EXPECT_EQ(Game().GetBoosters(), (std::vector<int>{0, 1, 4}));
  for (const int refused : {2, 3, 5}) {
    EXPECT_FALSE(Game().ApplyBooster(refused));
  }
  // Undo is offered but cannot be used yet, because no move has been made.
  EXPECT_FALSE(Game().CanUseBooster(PlatformGames::Undo));
  EXPECT_TRUE(Game().CanUseBooster(PlatformGames::Shuffle));
  EXPECT_TRUE(Game().CanUseBooster(PlatformGames::Joker));
}

TEST_F(SolitaireLevel, TheJokerLandsOverThePileTopAndTheNextCardGoesOnIt) {
  Open(kRecord.levels, 8, kPlainLevel);
  // The reference is taken while this card is still the pile top; once the joker has landed,
  // PileTop() names the joker instead.
  const CardView& under = Level().table->ViewOf(*Rules().PileTop());
  app.Tap("Booster4");
  app.Tap("UseBooster");
  ASSERT_TRUE(app.WaitFor([this] { return Rules().At(*Rules().PileTop()).joker; }));
  EXPECT_FALSE(Game().CanUseBooster(PlatformGames::Undo));
  const int joker = *Rules().PileTop();
  // Until the card under it hides, the joker is drawn over it.
  for (int frame = 0; frame < 90; ++frame) {
    app.Wait(1 / 60.f);
    if (!under.IsActiveSelf()) break;
    EXPECT_GT(Level().table->ViewOf(joker).FaceSortKey(), under.FaceSortKey()) << frame;
  }
  UntilSettled();
  app.Tap(Level().table->GlobalPositionOf(1));
  ASSERT_TRUE(app.WaitFor([this] { return Rules().PileTop() == 1; }));
}

TEST_F(SolitaireLevel, AJokerOnAJokerLeavesThePotWorking) {
  Open(kRecord.levels, 8, kPlainLevel);
  UseJoker();
  UseJoker();
  app.Wait(1);
  const int pot = static_cast<int>(Rules().Pot().size());
  app.Tap(Level().table->PotGlobalPosition());
  ASSERT_TRUE(app.WaitFor([&] { return std::ssize(Rules().Pot()) == pot - 1; }));
  EXPECT_FALSE(Rules().At(*Rules().PileTop()).joker);
}

TEST_F(SolitaireLevel, EveryFaceSetHasItsFace) {
  Open(kRecord.levels, 8, kPlainLevel);
  for (int color = 0; color < kFaceSetCount; ++color) {
    EXPECT_TRUE(app.Stage().Pictures().Exists(FaceSprite(color))) << FaceSprite(color);
  }
}

TEST_F(SolitaireLevel, ThePotMovesUpAPlaceOnlyAfterTheDrawnCardLeaves) {
  Open(kRecord.levels, 8, kPlainLevel);
  const int next = Rules().Pot()[1];
  const Vec2 before = Level().table->ViewOf(next).Position();
  app.Tap(Level().table->PotGlobalPosition());
  // The rules drop the drawn card from the pot first and the views follow later: the next card is
  // still in place 0.15 s on and has moved by about 0.55 s.
  ASSERT_TRUE(app.WaitFor([&] { return Rules().Pot().front() == next; }));
  app.Wait(0.15f);
  EXPECT_EQ(Level().table->ViewOf(next).Position(), before);
  app.Wait(0.4f);
  EXPECT_NE(Level().table->ViewOf(next).Position(), before);
}

// A wide board whose one colour matches every card, so that each tap adds to the streak.
constexpr const char* kStreakLevel = R"({
  "randomColors": [0, 1], "tilesInThePot": 2,
  "layout": {"grids": [{"tiles": {"a": {"color": 0, "number": 1}},
                        "board": ["a a a a a a", "a a a a a a"]}]}
})";

TEST_F(SolitaireLevel, AFullStreakBarAddsTwoPotCards) {
  Open(kRecord.levels, 20, kStreakLevel);
  ASSERT_TRUE(Rules().streakActive);
  // The slot count comes from the HUD, so the test holds for a bar of another length, as long as
  // the 12 board cards can fill it. The loop also stops once the fill's animation starts.
  const int slots = Game().Hud().StreakBar().SlotCount();
  // Board cards only: a pot card would empty the bar.
  for (int tap = 0; tap < slots && !Level().streakAnimating; ++tap) {
    const std::vector<int> playable = Rules().ActiveMatching();
    ASSERT_FALSE(playable.empty());
    app.Tap(Level().table->GlobalPositionOf(playable.front()));
    UntilSettled();
  }
  EXPECT_EQ(Rules().Pot().size(), 4u);
}

TEST_F(SolitaireLevel, TheBoardDrawsAboveTheShufflesOverlayAndInItsNewOrderAfterwards) {
  Open(kRecord.levels, 8, kStreakLevel);
  // Both lists walk the rules' board in its current order, so equal lists mean that each card is
  // drawn at its own resting order. They are lambdas because the shuffle can change the orders and
  // both have to be read again afterwards.
  const auto faceOrders = [this] {
    std::vector<int> orders;
    for (const int id : Rules().Board()) {
      orders.push_back(Level().table->ViewOf(id).FaceSortKey().order);
    }
    return orders;
  };
  const auto restingOrders = [this] {
    std::vector<int> orders;
    for (const int id : Rules().Board()) {
      orders.push_back(game_order::Board(Rules().At(id).sortOrder));
    }
    return orders;
  };
  EXPECT_EQ(faceOrders(), restingOrders());
  app.Tap("Booster1");
  for (const int order : faceOrders()) {
    EXPECT_GT(order, game_order::kDim);
  }
  app.Tap("UseBooster");
  UntilSettled();
  app.Wait(1);
  EXPECT_EQ(faceOrders(), restingOrders());
}

// The deal lets go of the board before the lesson's overlay shows: the lesson holds it meanwhile.
TEST_F(SolitaireLevel, TheStreakLessonKeepsTapsOffTheBoardUntilItIsClosed) {
  constexpr int kStreakLesson = 10;
  constexpr float kDealtBeforeTheOverlay = 1.9f;
  StartAtLevel(app, game_id::kCardMatch, kStreakLesson);
  ASSERT_TRUE(app.WaitFor([this] { return Game().IsLessonHeld(); }));
  app.Wait(kDealtBeforeTheOverlay);
  // The same card is tapped before and after the lesson closes, so the lesson is what separates
  // the ignored tap from the one that plays.
  const int matching = Rules().ActiveMatching().front();
  app.Tap(Level().table->GlobalPositionOf(matching));
  app.Wait(0.5f);
  EXPECT_EQ(Rules().At(matching).place, Place::Board);

  ASSERT_TRUE(app.WaitFor([this] { return Game().Tutorial().CloseButtonSpot().has_value(); }));
  // The overlay refuses to close for a moment after it appears.
  app.Wait(1);
  app.Tap(*Game().Tutorial().CloseButtonSpot());
  UntilInput();
  app.Tap(Level().table->GlobalPositionOf(matching));
  UntilSettled();
  EXPECT_NE(Rules().At(matching).place, Place::Board);
}

TEST_F(SolitaireLevel, AnUndoneCardFliesBackAboveTheOverlayAndRestsInItsOwnOrder) {
  Open(kRecord.levels, 8, kStreakLevel);
  const int played = Rules().ActiveMatching().front();
  app.Tap(Level().table->GlobalPositionOf(played));
  UntilSettled();
  const CardView& view = Level().table->ViewOf(played);
  EXPECT_EQ(view.FaceSortKey().order, game_order::Board(50));
  app.Tap("Booster0");
  app.Tap("UseBooster");
  // The rules put the card back on the board before its flight ends, so the order seen here is the
  // one used in flight; the resting order is checked a second after input returns.
  ASSERT_TRUE(app.WaitFor([&] { return Rules().At(played).place == Place::Board; }));
  EXPECT_GT(view.FaceSortKey().order, game_order::kDim);
  UntilSettled();
  app.Wait(1);
  EXPECT_EQ(view.FaceSortKey().order, game_order::Board(Rules().At(played).sortOrder));
}

TEST_F(SolitaireLevel, PastTheListLevelsAreMadeFromThePool) {
  const int count = kRecord.levels.Count(app.System().assets);
  Open(count + 3);
  EXPECT_TRUE(Level().context.Generated());
  // Level count + 3 counts from zero as count + 2: with 40 listed levels, level 43 is named 42_0.
  EXPECT_EQ(Level().context.Name(), fmt::format("{}_0", count + 2));
  EXPECT_TRUE(Rules().streakActive);
  EXPECT_FALSE(Rules().Board().empty());
}

TEST_F(SolitaireLevel, ATornLevelLeavesNoBoardForTheHostToReachInto) {
  // A lone brace does not parse, so no level will start and the wait below is for the scene
  // itself.
  app.System().assets.Mount("level", {{kRecord.levels.PathOf(8), "{"}});
  StartAtLevel(app, game_id::kCardMatch, 8);
  ASSERT_TRUE(app.WaitFor([this] { return app.Find<GameScene>().Get() != nullptr; }));
  EXPECT_FALSE(Game().levelMaster);
  EXPECT_FALSE(Game().ApplyBooster(PlatformGames::Undo));
  // This has no result to compare: it passes by returning although there is no level master.
  Game().PlayOn(FailMode::OutOfMoves);
}

}  // namespace
}  // namespace mm::card_solitaire
