/*
 * Follows tutorial steps from the tile that carries them to the moment they close. A step starts
 * when its tile is in the shape and the level has loaded, waits as pending until its display
 * callback runs, and then limits taps until a tile joins. The effects used here store the callback
 * instead of timing it, so each test decides when the delay ends.
 */
#include <gtest/gtest.h>

#include "games/flood/tutorial/tutorial_rules.h"
#include "tests/flood/drawn_level.h"

namespace mm::flood {
namespace {

// Steps whose delay ends when the test says so.
class HeldSteps : public TutorialEffects {
 public:
  void ShowPending(const TutorialModifierPlayerData& step, std::function<void()> display) override {
    started.push_back(step.BubbleText);
    // Callbacks are kept even after a discard, so a test can run one that has been replaced.
    displays.push_back(std::move(display));
  }
  void DiscardPending() override { ++discarded; }
  void Display(const TutorialModifierPlayerData& /*step*/,
               const std::vector<Cell>& clickablePositions) override {
    shownPositions = clickablePositions;
  }
  void Close(const TutorialModifierPlayerData& /*step*/, const std::vector<Cell>& /*c*/) override {
    ++closed;
  }

  std::vector<std::string> started;
  std::vector<std::function<void()>> displays;
  std::vector<Cell> shownPositions;
  int discarded = 0;
  int closed = 0;
};

class Tutorial : public DrawnLevel {
 protected:
  // The reference is for filling in the step before the start. Starting a step takes the modifier
  // off its tile, so it should not be used after that.
  TutorialModifierPlayerData& Step(Cell cell, std::string text) {
    auto& step = level.GetTile(cell)->AddModifier<TutorialModifierPlayerData>();
    step.BubbleText = std::move(text);
    return step;
  }
  void StartWithSteps() {
    // The order matters: the tutorial needs existing rules to refer to, and the rules need the
    // tutorial feature before the first shape is made, or the steps on starting tiles would go
    // unnoticed.
    MakeRules();
    steps = std::make_unique<TutorialRules>(*rules, views,
                                            [this](Cell cell) { queued.push_back(cell); });
    features.tutorial = steps.get();
    rules->SetFeatures(features);
    rules->SetInitialShape();
  }

  HeldSteps views;
  std::unique_ptr<TutorialRules> steps;
  std::vector<Cell> queued;
};

TEST_F(Tutorial, TheStartingStepKeepsTapsToItsTileUntilATileJoins) {
  Draw({"r B G Y"});
  auto& step = Step({0, 0}, "first");
  step.ClickablePositions = {{2, 0}};
  step.FirstBoosterPositions = {{3, 0}};
  StartWithSteps();
  steps->OnLevelLoaded();
  ASSERT_EQ(views.started, (std::vector<std::string>{"first"}));
  // The booster positions are handed to the callback as the step starts, before it is displayed.
  EXPECT_EQ(queued, (std::vector<Cell>{{3, 0}}));
  EXPECT_FALSE(level.GetTile({0, 0})->HasTutorialModifier());
  EXPECT_TRUE(steps->IsPending());

  views.displays.back()();
  EXPECT_TRUE(steps->IsDisplayed());
  // Blue at (1, 0) would join the shape, but the step allows only (2, 0).
  EXPECT_EQ(rules->Tap({1, 0}), LevelRules::TapResult::Refused);
  // (2, 0) touches nothing, so the shape only recolours and the step stays.
  EXPECT_EQ(rules->Tap({2, 0}), LevelRules::TapResult::Played);
  EXPECT_TRUE(steps->IsDisplayed());
  EXPECT_EQ(views.closed, 0);
}

TEST_F(Tutorial, AColourStepOpensEveryTileOfThatColourAndTheFirstJoiningTileClosesIt) {
  Draw({"G B G",  //
        "r G B"});
  Step({0, 0}, "greens").ClickableColors = {"Green"};
  StartWithSteps();
  steps->OnLevelLoaded();
  views.displays.back()();
  // The colour is resolved to cells column by column, each from the bottom up, whether or not they
  // touch the shape.
  EXPECT_EQ(views.shownPositions, (std::vector<Cell>{{0, 1}, {1, 0}, {2, 1}}));
  EXPECT_EQ(rules->Tap({2, 0}), LevelRules::TapResult::Refused);
  EXPECT_EQ(rules->Tap({1, 0}), LevelRules::TapResult::Played);
  // Two greens, (1, 0) and (0, 1), join in this turn, yet the step closes once.
  EXPECT_EQ(views.closed, 1);
  EXPECT_EQ(rules->Tap({2, 0}), LevelRules::TapResult::Played);
}

TEST_F(Tutorial, OfTwoStepsTakenInOneTurnTheFirstShowsAndTheSecondWaits) {
  Draw({"r B B"});
  Step({1, 0}, "near");
  Step({2, 0}, "far");
  StartWithSteps();
  steps->OnLevelLoaded();
  rules->Tap({1, 0});
  EXPECT_EQ(views.started, (std::vector<std::string>{"near"}));
  // The waiting step stays on its tile, so it is not lost.
  EXPECT_TRUE(level.GetTile({2, 0})->HasTutorialModifier());
}

TEST_F(Tutorial, AStartingShapeShowsItsStepOnlyOnceTheIntroHasGone) {
  Draw({"r R B"});
  Step({1, 0}, "early");
  StartWithSteps();
  // (1, 0) is already in the shape here, but the level has not been reported as loaded.
  EXPECT_TRUE(views.started.empty());
  steps->OnLevelLoaded();
  EXPECT_EQ(views.started, (std::vector<std::string>{"early"}));
}

TEST_F(Tutorial, AStepStartedWhileAnotherWaitsReplacesIt) {
  Draw({"r B G"});
  Step({0, 0}, "first");
  Step({1, 0}, "second");
  StartWithSteps();
  steps->OnLevelLoaded();
  // A sweep brings the second step's tile in while the first still waits for its delay.
  rules->AddTileToMarkedShape({1, 0});
  EXPECT_EQ(views.discarded, 1);
  // The replaced step's callback may still fire late and must then do nothing.
  views.displays.front()();
  EXPECT_FALSE(steps->IsDisplayed());
  views.displays.back()();
  EXPECT_TRUE(steps->IsDisplayed());
}

}  // namespace
}  // namespace mm::flood
