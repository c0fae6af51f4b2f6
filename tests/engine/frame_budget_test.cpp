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
