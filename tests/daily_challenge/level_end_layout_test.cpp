/*
 * Plays a scripted session up to the popup that follows a lost level, then compares the screen
 * rectangles of the cash balance, the timer and the popup's title. SetUp runs the script, so a
 * test body begins with the popup already shown. The suite repeats this for three window sizes.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "home/balances/cash_balance_manager.h"
#include "meta/daily_challenge/views/daily_challenge_games_hud_view.h"
#include "tools/drive/script.h"

namespace mm {
namespace {

constexpr float kLeastGap = 2;

// A level of the day's challenge lost, up to the offer to keep playing, on a phone of that size.
class LostChallengeLevel : public testing::TestWithParam<Vec2i> {
 protected:
  void SetUp() override {
    std::istringstream lines(R"(set onboarding_state int 5
start
until PlayDeck
skip-ahead 100
restart
until DailyChallengeButton
daily-challenge
restart
until DailyChallengeCards
deal 8 15
tap PlayDeck
until DailyChallengeHourglass
wait 6
end lost 1
tap DeclinePlayOn
until "Keep Playing?"
wait 1.2
)");
    std::ostringstream out;
    Script(game, out).Run(lines, "lost challenge level");
  }

  Harness game{{.platform = {.offline = true, .now = DateTime::Parse("2027-03-02T10:00:00")},
                .windowSize = GetParam()}};
};

TEST_P(LostChallengeLevel, TheBalanceStandsClearOfTheTimerAndThePopup) {
  const Rect balance = game.Find<CashBalanceManager>()->GlobalBounds();
  const Rect timer =
      game.Until("DailyChallengeGamesHudView/DailyChallengeHourglass").GlobalBounds();
  const Rect title = game.Until("\"Keep Playing?\"").GlobalBounds();
  // Heights grow upward: the balance lies below the timer and above the title, with more than
  // kLeastGap free on either side. With the timer's lower edge at 800, the balance must end below
  // 798.
  EXPECT_LT(balance.max.y, timer.min.y - kLeastGap) << "the balance touches the timer";
  EXPECT_GT(balance.min.y, title.max.y + kLeastGap) << "the balance touches the popup's title";
}

INSTANTIATE_TEST_SUITE_P(Phones, LostChallengeLevel,
                         testing::Values(Vec2i{540, 960}, Vec2i{540, 1200}, Vec2i{720, 960}));

}  // namespace
}  // namespace mm
