/*
 * Checks that TargetFrameRate never goes below 60 in these cases: 0 and 59 Hz give 60, while 90
 * and 144 Hz come back unchanged.
 */
#include "engine/window/frame_pacer.h"

#include <gtest/gtest.h>

namespace mm {
namespace {

TEST(FramePacers, KeepTheDisplaysOwnRateFromSixtyUpAndSixtyBelow) {
  struct Case {
    int displayHertz;
    int expected;
  };
  for (const Case& c : {Case{0, 60}, Case{30, 60}, Case{59, 60}, Case{60, 60}, Case{90, 90},
                        Case{120, 120}, Case{144, 144}}) {
    EXPECT_EQ(TargetFrameRate(c.displayHertz), c.expected) << c.displayHertz << " Hz";
  }
}

}  // namespace
}  // namespace mm
