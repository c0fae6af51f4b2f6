#include "games/common/tutorial_hand.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "kit/kit.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

class TutorialHandTest : public testing::Test {
 protected:
  void SetUp() override { app.StartEmpty(); }

  Harness app;
};

// A game that presses and lifts the hand with its own clips drags it without fades: the hand stays
// in sight, says where it sets off for and what it reaches, and is back at the first point the
// moment that it reaches the last.
TEST_F(TutorialHandTest, ADragWithoutFadesStaysInSightAndTellsEachStep) {
  auto& hand = app.Stage().Add<TutorialHand>();
  std::vector<std::string> told;
  hand.Reached.Subscribe(hand, [&](int point) { told.push_back(fmt::format("at {}", point)); });
  hand.Leaving.Subscribe(hand, [&](int point) { told.push_back(fmt::format("off to {}", point)); });
  const Vec2 first{0, 0};
  const Vec2 last{200, 0};
  hand.ShowDrag({first, last},
                {.hold = 0.2f, .secondsPerStep = 0.3f, .pause = 0, .fadeSeconds = 0});
  EXPECT_EQ(told, std::vector<std::string>{"at 0"});
  EXPECT_EQ(hand.Hand()->Alpha(), 1);

  app.Wait(0.25f);
  EXPECT_EQ(told, (std::vector<std::string>{"at 0", "off to 1"}));
  app.Wait(0.3f);
  EXPECT_EQ(told, (std::vector<std::string>{"at 0", "off to 1", "at 1", "at 0"}));
  EXPECT_EQ(hand.Hand()->GlobalPosition(), first);
  EXPECT_EQ(hand.Hand()->Alpha(), 1);
}

}  // namespace
}  // namespace mm
