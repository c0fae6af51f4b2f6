/*
 * Checks how a key that joins the shape lowers a lock, and when a lock at 0 leaves its tile. Most
 * tests call the key rules directly through Collect, without a turn, so a lock at 0 stays until
 * AfterTurnProcessing runs; one test plays whole turns through the level rules. There UseKeyLocks
 * has to come before Start, which hands the features to the rules it builds.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "games/flood/keys_and_locks/key_lock_rules.h"
#include "tests/flood/drawn_level.h"

namespace mm::flood {
namespace {

class KeysAndLocks : public DrawnLevel {
 protected:
  void UseKeyLocks() {
    keyLocks = std::make_unique<KeyLockRules>(
        level, random,
        [this] {
          ++undoClears;
          // Tests that only call Collect never build the level rules, so there may be no history
          // to clear.
          if (rules) rules->ClearUndoHistory();
        },
        [this](const TilePlayerData& key, const UnlockResult& result) {
          spent.push_back({key.Position, result});
        });
    features.keyAndLock = keyLocks.get();
  }
  int ValueAt(Cell cell) {
    const auto* lock = level.GetTile(cell)->GetFirstModifierOfType<LockModifierPlayerData>();
    // -1 tells a tile without a lock from one whose lock is at 0 but has not left yet.
    return lock ? lock->Value : -1;
  }
  // Spends the key of a tile as the shape would when it joins.
  void Collect(Cell cell) {
    Key(cell);
    keyLocks->OnTileAddedToShape(*level.GetTile(cell));
  }

  struct Spent {
    Cell key;
    UnlockResult result;
  };

  Random random{3};
  std::unique_ptr<KeyLockRules> keyLocks;
  std::vector<Spent> spent;
  int undoClears = 0;
};

TEST_F(KeysAndLocks, AKeyLowersEveryTileOfOneLockAndLaterKeysFollowIt) {
  Draw({"R R G",  //
        "R R G",  //
        "B B Y"});
  Lock({0, 2}, 2, 1);
  Lock({1, 2}, 2, 1);
  Lock({0, 1}, 2, 1);
  Lock({2, 0}, 2, 7, 5);
  UseKeyLocks();

  Collect({2, 2});
  EXPECT_EQ(ValueAt({0, 2}), 1);
  EXPECT_EQ(ValueAt({1, 2}), 1);
  EXPECT_EQ(ValueAt({0, 1}), 1);
  EXPECT_EQ(ValueAt({2, 0}), 2);
  ASSERT_EQ(spent.size(), 1u);
  EXPECT_EQ(spent[0].result.LockValueLeft, 1);
  std::vector<Cell> lockTiles = spent[0].result.Shape;
  std::ranges::sort(lockTiles);
  EXPECT_EQ(lockTiles, (std::vector<Cell>{{0, 1}, {0, 2}, {1, 2}}));
  EXPECT_EQ(undoClears, 1);
  EXPECT_FALSE(level.GetTile({2, 2})->HasKeyModifier());

  // Another lock now comes first by priority, but the started one still needs a key.
  level.GetTile({2, 0})->GetFirstModifierOfType<LockModifierPlayerData>()->Priority = -1;
  Collect({2, 1});
  EXPECT_EQ(ValueAt({0, 2}), 0);
  EXPECT_EQ(ValueAt({2, 0}), 2);
  // Lock 1 is at 0 and needs no more keys, so this one lowers lock 7 from 2 to 1.
  Collect({1, 1});
  EXPECT_EQ(ValueAt({2, 0}), 1);
}

TEST_F(KeysAndLocks, ALockOpensAtTheEndOfTheTurnAndJoinsOnlyInALaterOne) {
  Draw({"B B B",  //
        "r B G"});
  Key({1, 0});
  Lock({2, 1}, 1, 1);
  UseKeyLocks();
  Start();

  // Blue takes the key and the two blue tiles above, but {2, 1}, blue as well, is still locked
  // while the turn floods.
  rules->Tap({1, 0});

  EXPECT_FALSE(rules->InShape({2, 1}));
  EXPECT_FALSE(level.GetTile({2, 1})->HasLockModifier());
  EXPECT_TRUE(rules->GetTile({2, 1})->clickable);
  EXPECT_FALSE(rules->CanUseUndo());
  // Green turns the shape away from blue, so the next tap is a blue turn that can take {2, 1}.
  rules->Tap({2, 0});
  rules->Tap({2, 1});
  EXPECT_TRUE(rules->InShape({2, 1}));
}

TEST_F(KeysAndLocks, ALockBehindAnotherModifierStillOpens) {
  Draw({"r B"});
  level.GetTile({1, 0})->AddModifier<PaintDropModifierPlayerData>();
  Lock({1, 0}, 1, 1);
  UseKeyLocks();
  Collect({0, 0});
  // No turn is played here, so the step that removes locks at 0 is called by hand.
  keyLocks->AfterTurnProcessing({});
  EXPECT_FALSE(level.GetTile({1, 0})->HasLockModifier());
  EXPECT_TRUE(level.GetTile({1, 0})->HasPaintDropModifier());
}

TEST_F(KeysAndLocks, KeysGoToTheLowestPriorityAndTouchingLocksStayApart) {
  Draw({"R R R R"});
  Lock({0, 0}, 1, 1, 2);
  Lock({1, 0}, 1, 2, 1);
  Lock({2, 0}, 1, 2, 1);
  UseKeyLocks();
  // {0, 0} touches {1, 0} but has another LockId, so neither trace crosses over.
  EXPECT_EQ(KeyLockRules::TraverseShape(level, {1, 0}), (std::vector<Cell>{{1, 0}, {2, 0}}));
  EXPECT_EQ(KeyLockRules::TraverseShape(level, {0, 0}), (std::vector<Cell>{{0, 0}}));
  Collect({3, 0});
  EXPECT_EQ(ValueAt({0, 0}), 1);
  EXPECT_EQ(ValueAt({1, 0}), 0);
  EXPECT_EQ(ValueAt({2, 0}), 0);
}

TEST_F(KeysAndLocks, AKeyWithNoLockLeftIsSpentWithoutEffect) {
  Draw({"R R"});
  UseKeyLocks();
  Collect({1, 0});
  EXPECT_FALSE(level.GetTile({1, 0})->HasKeyModifier());
  EXPECT_TRUE(spent.empty());
  EXPECT_EQ(undoClears, 0);
}

}  // namespace
}  // namespace mm::flood
