/*
 * Checks that MadeAhead gives its value out at most once, and that Take drops the value when the
 * caller's check refuses it. MakeAgain leaves the making to a worker, and a Find after it waits
 * for the new value instead of returning the old one.
 */
#include "engine/core/made_ahead.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/worker_pool.h"

namespace mm {
namespace {

const auto kHolds = [](const std::string&) { return true; };
const auto kHasChanged = [](const std::string&) { return false; };

TEST(MadeAhead, IsTakenOnceAndOnlyWhileWhatItWasMadeFromHolds) {
  MadeAhead<std::string> held(std::string("made"));
  ASSERT_TRUE(held.Find());
  EXPECT_EQ(*held.Find(), "made");
  EXPECT_EQ(held.Take([](const std::string& made) { return made == "made"; }), "made");
  EXPECT_FALSE(held.Find());
  EXPECT_FALSE(held.Take(kHolds)) << "taken twice";

  MadeAhead<std::string> stale(std::string("made"));
  EXPECT_FALSE(stale.Take(kHasChanged));
  // This check would accept the value, so the empty answer shows that the refused take had dropped
  // it.
  EXPECT_FALSE(stale.Take(kHolds)) << "taken after it was found stale";
}

TEST(MadeAhead, WhatIsMadeAgainIsWaitedFor) {
  WorkerPool worker(1);
  MadeAhead<std::string> ahead(std::string("old"));
  ahead.MakeAgain(worker, [] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return std::string("new");
  });
  ASSERT_TRUE(ahead.Find());
  EXPECT_EQ(*ahead.Find(), "new");
  EXPECT_EQ(ahead.Take(kHolds), "new");
}

}  // namespace
}  // namespace mm
