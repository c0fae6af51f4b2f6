/*
 * Runs several times through one pair of labels and checks the returned flag, which label is
 * active and the text that it shows.
 */
#include <gtest/gtest.h>

#include "engine/text/text.h"
#include "home/timers/time_to_string_convertor.h"
#include "meta/daily_challenge/widgets/countdown_labels.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

TEST(CountdownLabels, HandTheTimeToTheWarningLabelForTheLastMinute) {
  Harness game;
  game.StartEmpty();
  auto& plain = game.Stage().Add<Text>();
  auto& warning = game.Stage().Add<Text>();
  // The order matters, as the labels carry over: 59 must switch from plain to warning, and 61,
  // coming after 0, must switch back. A full 60 does not warn yet.
  const struct {
    int secondsLeft;
    bool warns;
  } cases[] = {{3600, false}, {60, false}, {59, true}, {0, true}, {61, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(ShowCountdown(plain, warning, c.secondsLeft), c.warns) << c.secondsLeft;
    Text& shown = c.warns ? warning : plain;
    EXPECT_TRUE(shown.IsActiveSelf()) << c.secondsLeft;
    EXPECT_FALSE((c.warns ? plain : warning).IsActiveSelf()) << c.secondsLeft;
    EXPECT_EQ(shown.ShownText(), TimeToStringConvertor::GetTimeInString(c.secondsLeft, false));
  }
}

}  // namespace
}  // namespace mm
