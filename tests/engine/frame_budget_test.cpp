/*
 * Checks how long a frame may wait, and whether work that can wait still fits in it, against a
 * clock that moves only when a test sets it. Each test calls Begin to mark the frame's start,
 * shifts the time by hand, and measures the returned end from that same time. As no real time
 * passes, the expected waits are exact and don't depend on the machine.
 */
#include "engine/core/frame_budget.h"

#include <gtest/gtest.h>

#include <optional>

namespace mm {
namespace {

using std::chrono::milliseconds;

// A budget whose clock reads the time that the test sets.
struct BudgetByHand {
  // The clock keeps this object's address, so a copy would go on reading the time of the one it
  // was copied from.
  BudgetByHand() {
    budget.UseClock([this] { return now; });
  }

  FrameBudget::Clock::time_point now{std::chrono::seconds(100)};
  FrameBudget budget;
};

struct BudgetCase {
  const char* what;
  // When the wait starts, from the frame's start.
  milliseconds startsAt;
  // Its patience; none waits for what is left of the budget.
  std::optional<milliseconds> patience;
  // Counted from startsAt, not from the frame's start.
  milliseconds expectedWait;
};

TEST(FrameBudgets, AWaitEndsWithItsPatienceOrTheFramesBudgetWhicheverComesFirst) {
  constexpr milliseconds kBudget = FrameBudget::kWaitsEndBy;
  const BudgetCase cases[] = {
      {"a quick frame waits its whole patience", milliseconds(2), milliseconds(8), milliseconds(8)},
      {"a slow one waits for what is left", kBudget - milliseconds(3), milliseconds(8),
       milliseconds(3)},
      {"one that spent its budget waits not at all", kBudget + milliseconds(9), milliseconds(8),
       milliseconds(0)},
      {"no patience is no wait", milliseconds(0), milliseconds(0), milliseconds(0)},
      {"a wait for the rest of the budget", milliseconds(5), std::nullopt,
       kBudget - milliseconds(5)},
      {"which a spent budget leaves empty", kBudget + milliseconds(1), std::nullopt,
       milliseconds(0)},
  };
  for (const BudgetCase& test : cases) {
    BudgetByHand frame;
    frame.budget.Begin();
    frame.now += test.startsAt;
    const auto end = test.patience ? frame.budget.WaitEnd(*test.patience) : frame.budget.WaitEnd();
    // A spent budget must give an end equal to now, not one in the past: 9 ms over, the budget's
    // own end would make this difference -9 ms.
    EXPECT_EQ(end - frame.now, test.expectedWait) << test.what;
  }
}

TEST(FrameBudgets, WaitsLeaveTheTimeThatPresentingTookInTheFrameBefore) {
  constexpr milliseconds kBudget = FrameBudget::kWaitsEndBy;
  constexpr milliseconds kPresentedBy = FrameBudget::kPresentedBy;
  struct Case {
    const char* what;
    milliseconds presenting;
    // A wait for the rest of the budget, starting 2 ms into the frame.
    milliseconds expectedWait;
  };
  const Case cases[] = {
      {"quick presenting leaves the whole budget", milliseconds(5), kBudget - milliseconds(2)},
      {"slow presenting shortens the wait", milliseconds(25),
       kPresentedBy - milliseconds(25) - milliseconds(2)},
      {"presenting past two refreshes leaves no wait", milliseconds(40), milliseconds(0)},
  };
  for (const Case& test : cases) {
    BudgetByHand frames;
    FrameBudget& budget = frames.budget;
    const auto before = frames.now;
    budget.Begin();
    frames.now += milliseconds(3);
    // What lies between Drawn and Presented counts as presenting; the 3 ms before Drawn must not
    // shorten the next frame's wait.
    budget.Drawn();
    frames.now += test.presenting;
    budget.Presented();
    // Set from the first frame's start, so the second begins 50 ms after it in each case; even the
    // longest, 3 + 40 ms, is over by then.
    frames.now = before + milliseconds(50);
    budget.Begin();
    frames.now += milliseconds(2);
    EXPECT_EQ(budget.WaitEnd() - frames.now, test.expectedWait) << test.what;
    EXPECT_EQ(budget.WaitEnd(milliseconds(8)) - frames.now,
              std::min(test.expectedWait, milliseconds(8)))
        << test.what;
  }
}

TEST(FrameBudgets, WorkThatCanWaitIsDoneOnlyWhenItEndsWithinTheFrame) {
  constexpr milliseconds kEnd = FrameBudget::kSparedWorkEndsBy;
  BudgetByHand frame;
  const auto began = frame.now;
  frame.budget.Begin();
  const auto roomAt = [&](milliseconds work, FrameBudget::Clock::duration at) {
    // Set from the start rather than added to, so each check stands alone and may go back in time.
    frame.now = began + at;
    return frame.budget.HasRoomFor(work);
  };
  EXPECT_TRUE(roomAt(milliseconds(4), milliseconds(10)));
  // Work that ends exactly at the limit still fits; one millisecond more, in the next check, does
  // not.
  EXPECT_TRUE(roomAt(milliseconds(5), kEnd - milliseconds(5)));
  EXPECT_FALSE(roomAt(milliseconds(6), kEnd - milliseconds(5)));
  EXPECT_FALSE(roomAt(milliseconds(0), kEnd + milliseconds(1)));
}

}  // namespace
}  // namespace mm
