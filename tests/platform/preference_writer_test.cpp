/*
 * Runs a PreferenceWriter against a store that blocks inside its first write, so that a test
 * decides what is handed over meanwhile. The test waits for started, hands over more changes and
 * lets the store go on through released. Finish or the destructor then settles what is left. The
 * list of stored changes has no lock of its own, so it is read after that point.
 */
#include "platform/preference_writer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <latch>
#include <thread>
#include <vector>

namespace mm {
namespace {

using Changes = Preferences::Changes;

// Stores what it is given, holding its first write until it is released.
class HeldStore {
 public:
  void operator()(const Changes& changes) {
    // The flag is needed beside the empty list: a failed first write leaves the list empty, and
    // counting started down a second time would break the rules of std::latch.
    if (stored.empty() && !isFirstOver) {
      started.count_down();
      released.wait();
      isFirstOver = true;
      if (firstFails) throw DatabaseError(SQLITE_FULL, "database or disk is full");
    }
    stored.push_back(changes);
  }

  bool firstFails = false;
  bool isFirstOver = false;
  std::latch started{1};
  std::latch released{1};
  std::vector<Changes> stored;
};

// Holds the store by reference, so the store must be declared before the writer and outlive it.
PreferenceWriter::Store To(HeldStore& store) {
  return [&store](const Changes& changes) { store(changes); };
}

TEST(PreferenceWriterTest, WhatIsHandedOverDuringAWriteIsStoredAfterItInOneTheLatestWinning) {
  HeldStore store;
  PreferenceWriter writer(To(store));
  writer.Write({{"cash", 1}});
  store.started.wait();
  writer.Write({{"cash", 2}, {"gone", 1}});
  writer.Write({{"cash", 3}, {"gone", std::nullopt}});
  store.released.count_down();

  // The two waiting hand-overs are merged key by key: cash 2 gives way to 3, and gone 1 to its
  // deletion, so the store sees two writes instead of three.
  EXPECT_FALSE(writer.Finish());
  EXPECT_EQ(store.stored,
            (std::vector<Changes>{{{"cash", 1}}, {{"cash", 3}, {"gone", std::nullopt}}}));
}

TEST(PreferenceWriterTest, WhatWaitsAsItIsDestroyedIsStoredFirst) {
  HeldStore store;
  // Released only once the writer below is being destroyed, with its first write under way.
  const std::jthread release([&store] {
    store.started.wait();
    // The test waits for started too, so this pause leaves it time to hand over cash 2 and enter
    // the destructor.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    store.released.count_down();
  });
  {
    PreferenceWriter writer(To(store));
    writer.Write({{"cash", 1}});
    store.started.wait();
    writer.Write({{"cash", 2}});
  }
  EXPECT_EQ(store.stored, (std::vector<Changes>{{{"cash", 1}}, {{"cash", 2}}}));
}

TEST(PreferenceWriterTest, AFailedWriteGivesBackItsKeysAndThoseThatWaitedAndWritesOnOnceTaken) {
  HeldStore store;
  store.firstFails = true;
  PreferenceWriter writer(To(store));
  writer.Write({{"cash", 1}, {"gone", std::nullopt}});
  store.started.wait();
  // The first write is still held, so there is no failure to take yet.
  EXPECT_FALSE(writer.TakeFailure());
  writer.Write({{"stars", 3}});
  store.released.count_down();

  const auto failure = writer.Finish();
  ASSERT_TRUE(failure);
  EXPECT_TRUE(failure->error.IsDiskFull());
  // The first two keys come from the failed write, stars from the changes that waited behind it.
  EXPECT_EQ(failure->keys, (std::vector<std::string>{"cash", "gone", "stars"}));
  EXPECT_TRUE(store.stored.empty());

  // Finish has taken the failure, so the writer stores again and the next Finish has nothing to
  // report.
  writer.Write({{"gems", 2}});
  EXPECT_FALSE(writer.Finish());
  EXPECT_EQ(store.stored, (std::vector<Changes>{{{"gems", 2}}}));
}

}  // namespace
}  // namespace mm
