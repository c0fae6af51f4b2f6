#include "engine/core/frame_budget.h"

#include <gtest/gtest.h>

#include <optional>

namespace mm {
namespace {

using std::chrono::milliseconds;

struct BudgetCase {
  const char* what;
  // When the wait starts, from the frame's start.
  milliseconds startsAt;
  // Its patience; none waits for what is left of the budget.
  std::optional<milliseconds> patience;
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
  const FrameBudget::Clock::time_point began{std::chrono::seconds(100)};
  for (const BudgetCase& test : cases) {
    FrameBudget budget;
    budget.Begin(began);
    const auto now = began + test.startsAt;
    const auto end = test.patience ? budget.WaitEnd(*test.patience, now) : budget.WaitEnd(now);
    EXPECT_EQ(end - now, test.expectedWait) << test.what;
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
  const FrameBudget::Clock::time_point before{std::chrono::seconds(100)};
  for (const Case& test : cases) {
    FrameBudget budget;
    budget.Begin(before);
    budget.Drawn(before + milliseconds(3));
    budget.Presented(before + milliseconds(3) + test.presenting);
    const auto began = before + milliseconds(50);
    budget.Begin(began);
    const auto now = began + milliseconds(2);
    EXPECT_EQ(budget.WaitEnd(now) - now, test.expectedWait) << test.what;
    EXPECT_EQ(budget.WaitEnd(milliseconds(8), now) - now,
              std::min(test.expectedWait, milliseconds(8)))
        << test.what;
  }
}

TEST(FrameBudgets, WorkThatCanWaitIsDoneOnlyWhenItEndsWithinTheFrame) {
  constexpr milliseconds kEnd = FrameBudget::kSparedWorkEndsBy;
  const FrameBudget::Clock::time_point began{std::chrono::seconds(100)};
  FrameBudget budget;
  budget.Begin(began);
  EXPECT_TRUE(budget.HasRoomFor(milliseconds(4), began + milliseconds(10)));
  EXPECT_TRUE(budget.HasRoomFor(milliseconds(5), began + kEnd - milliseconds(5)));
  EXPECT_FALSE(budget.HasRoomFor(milliseconds(6), began + kEnd - milliseconds(5)));
  EXPECT_FALSE(budget.HasRoomFor(milliseconds(0), began + kEnd + milliseconds(1)));
}

}  // namespace
}  // namespace mm
