/*
 * Runs statements against a small in-memory SQLite table to check what a query holds on to, and
 * for how long. Each test gets a fresh table of two scores, ann 3 and bob 5.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/sqlite.h"

namespace mm {
namespace {

class DatabaseTest : public testing::Test {
 protected:
  DatabaseTest() {
    db->Execute("CREATE TABLE scores (name TEXT, score INTEGER)");
    db->Run("INSERT INTO scores VALUES (?, ?)", "ann", 3);
    db->Run("INSERT INTO scores VALUES (?, ?)", "bob", 5);
  }

  // Optional so that a test can close the database while a statement is still open.
  std::optional<Database> db{std::in_place, ":memory:"};
};

// Each query of a text runs the statement of the one before it afresh, with its own values.
TEST_F(DatabaseTest, AQueryOfTheSameTextAgainFindsItsOwnRows) {
  for (const auto& [name, score] : {std::pair{"ann", 3}, {"bob", 5}, {"cid", -1}}) {
    Statement row = db->Query("SELECT score FROM scores WHERE name = ?", name);
    EXPECT_EQ(row.Step() ? row.Int(0) : -1, score) << name;
  }
  EXPECT_EQ(db->Run("UPDATE scores SET score = score + 1 WHERE name = ?", "ann"), 1);
  EXPECT_EQ(db->Run("UPDATE scores SET score = score + 1 WHERE name = ?", "cid"), 0);
}

TEST_F(DatabaseTest, QueriesOfOneTextOpenAtOnceStepTheirOwnRows) {
  constexpr std::string_view kAll = "SELECT name FROM scores ORDER BY name";
  Statement outer = db->Query(kAll);
  ASSERT_TRUE(outer.Step());
  // The outer statement still stands on its first row; sharing it with this query of the same text
  // would move it.
  Statement inner = db->Query(kAll);
  ASSERT_TRUE(inner.Step() && inner.Step());
  EXPECT_EQ(inner.Text(0), "bob");
  EXPECT_EQ(outer.Text(0), "ann");
  ASSERT_TRUE(outer.Step());
  EXPECT_EQ(outer.Text(0), "bob");
}

// A query given up halfway through its rows leaves the table free to change.
TEST_F(DatabaseTest, AQueryLeftHalfwayHoldsNothing) {
  {
    // The block ends the statement before the drop, which SQLite refuses while a query still reads
    // the table.
    Statement rows = db->Query("SELECT name FROM scores");
    ASSERT_TRUE(rows.Step());
  }
  EXPECT_NO_THROW(db->Execute("DROP TABLE scores"));
  EXPECT_FALSE(db->HasTable("scores"));
}

TEST_F(DatabaseTest, AQueryThatOutlivesItsDatabaseStillReadsItsRows) {
  Statement rows = db->Query("SELECT name FROM scores ORDER BY name");
  // The first step comes after the reset, so the statement itself has to keep alive what it reads
  // from.
  db.reset();
  ASSERT_TRUE(rows.Step());
  EXPECT_EQ(rows.Text(0), "ann");
}

}  // namespace
}  // namespace mm
