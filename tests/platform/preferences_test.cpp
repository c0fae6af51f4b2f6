/*
 * Opens Preferences on a temporary folder again and again, so that what one run stored is read
 * back by the next. A second instance on the same folder is refused, so a test closes one store,
 * by a scope or as a temporary, before it opens another. The fixture gathers the log in messages,
 * which lets tests count the reports as well as check the values. A FullDisk takes away the room
 * for writing while it lives, and the last two tests start a whole Platform to look at its device
 * id.
 */
#include "platform/preferences.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <unistd.h>

#include <functional>

#include "platform/files.h"
#include "platform/platform.h"
#include "platform/preference_watch.h"
#include "platform/sqlite.h"
#include "platform/strings.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_folder.h"

namespace mm {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
 protected:
  PreferencesTest() {
    log.SetSink([this](LogLevel, std::string_view message) { messages.emplace_back(message); });
  }

  // Used as a temporary, the result closes at the end of its statement, which saves its changes
  // and frees the folder for the next Open.
  Preferences Open() { return Preferences(folder.Path(), log); }

  TempFolder folder;
  Logger log;
  std::vector<std::string> messages;
};

// While it lives, the rights of files hold for root too.
class OrdinaryUser {
 public:
  explicit OrdinaryUser(const fs::path& home) {
    constexpr uid_t kNobody = 65534;
    // Root passes the permission checks on files, so a run as root gives the folder to kNobody and
    // changes the filesystem user of this thread. The effective user stays root, which is what
    // lets the destructor change back. For other users nothing happens here.
    if (geteuid() == 0 && chown(home.c_str(), kNobody, -1) == 0) setfsuid(kNobody);
  }

  ~OrdinaryUser() { setfsuid(geteuid()); }
};

TEST_F(PreferencesTest, AReadOnlyStoreIsRefusedAndWorksAgainOnceItIsWritable) {
  // Comes before the first Open, so that the database belongs to the same user whose right to
  // write is taken away below.
  const OrdinaryUser user(folder.Path());
  Open().SetInt("cash", 7);
  fs::permissions(folder / "preferences.db", fs::perms::owner_read);
  EXPECT_THROW(Open(), std::runtime_error);
  // Adds to the right to read that was left above; replacing the rights would make the file
  // unreadable.
  fs::permissions(folder / "preferences.db", fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(Open().GetInt("cash"), 7);
}

TEST(PreferenceWatch, CountsTheChangesOfItsKeysAlone) {
  Preferences prefs;
  prefs.SetInt("cash", 1);
  PreferenceWatch watch(prefs, {"cash", "name"});
  // The number of changes is the total since the watch began, so a step that changes nothing
  // repeats the number before it.
  struct Step {
    const char* what;
    std::function<void()> write;
    int changes;
  };
  const Step kSteps[] = {
      {"the same value", [&] { prefs.SetInt("cash", 1); }, 0},
      {"a new value", [&] { prefs.SetInt("cash", 2); }, 1},
      {"another type", [&] { prefs.SetFloat("cash", 2); }, 2},
      {"a new key", [&] { prefs.SetString("name", "Ann"); }, 3},
      {"a key not watched", [&] { prefs.SetInt("stars", 9); }, 3},
      {"a deletion", [&] { prefs.DeleteKey("name"); }, 4},
      {"a key already gone", [&] { prefs.DeleteKey("name"); }, 4},
      {"everything deleted: the cash, and the stars unseen", [&] { prefs.DeleteAll(); }, 5},
  };
  // The steps build on each other: name is already gone when everything is deleted, so only cash
  // counts there, taking 4 to 5.
  for (const auto& [what, write, changes] : kSteps) {
    write();
    EXPECT_EQ(watch.Changes(), changes) << what;
  }
  {
    const PreferenceWatch gone(prefs, {"cash"});
  }
  // The key was deleted above, so setting it is a change again and takes 5 to 6.
  prefs.SetInt("cash", 3);
  EXPECT_EQ(watch.Changes(), 6) << "a watch let go of leaves the others counting";
}

TEST_F(PreferencesTest, KeepsTypedValuesAcrossRuns) {
  // The length is given because the zero byte would otherwise end the text after "12". The quote
  // and the dashes would upset an SQL statement put together from text.
  const std::string awkward("12\0'; --", 8);
  {
    Preferences prefs = Open();
    prefs.SetInt("cash", 7);
    prefs.SetFloat("volume", 0.3f);
    prefs.SetString("name", awkward);
    prefs.SetInt("gone", 1);
    // Puts gone into the store, so that its deletion has to get there too, with no commit after it
    // but the closing of the store.
    prefs.Commit();
    prefs.DeleteKey("gone");
  }
  const Preferences prefs = Open();
  EXPECT_EQ(prefs.GetInt("cash"), 7);
  EXPECT_EQ(prefs.GetFloat("volume"), 0.3f);
  EXPECT_EQ(prefs.GetString("name"), awkward);
  // A number is not turned into text: asking for the wrong type gives the default.
  EXPECT_EQ(prefs.GetString("cash", "wrong type"), "wrong type");
  EXPECT_FALSE(prefs.HasKey("gone"));
  for (const fs::path& path :
       {folder.Path(), folder / "preferences.db", folder / "preferences.db-wal"}) {
    // Nothing may be left once the owner's rights are masked out. The store is still open here, as
    // SQLite normally removes the -wal file when the last connection closes.
    EXPECT_EQ(fs::status(path).permissions() & ~fs::perms::owner_all, fs::perms::none) << path;
  }
}

TEST_F(PreferencesTest, AWipedStoreStaysWiped) {
  Open().SetInt("cash", 7);
  {
    Preferences prefs = Open();
    prefs.DeleteAll();
    prefs.RefuseWrites();
    // Comes after the refusal, like a value saved late while quitting, and must not bring a key
    // back into the wiped store.
    prefs.SetInt("saved_on_quit", 1);
  }
  EXPECT_TRUE(Open().Keys().empty());
}

TEST_F(PreferencesTest, RefusesASecondInstanceAndAnUnusableFolder) {
  const Preferences first = Open();
  EXPECT_THROW(Open(), std::runtime_error);
  EXPECT_THROW(Preferences(folder / "lock/below_a_file", log), std::runtime_error);
}

TEST_F(PreferencesTest, SetsEachDamagedStoreAside) {
  for (const std::string number : {"1", "2"}) {
    // The text differs in each round, which shows that the second damaged store is set aside
    // beside the first and does not replace it.
    const std::string damaged = "this was once saved game " + number;
    WriteFileAtomically(folder / "preferences.db", damaged);
    Open().SetInt("cash", 1);
    EXPECT_EQ(Open().GetInt("cash"), 1);
    EXPECT_EQ(ReadFile(folder / ("preferences.db.damaged-" + number)), damaged);
  }
  EXPECT_EQ(messages.size(), 2u);
}

TEST_F(PreferencesTest, AFullDiskIsReportedOnceAndLosesNothing) {
  {
    Preferences prefs = Open();
    prefs.SetInt("cash", 7);
    bool committed = false;
    {
      const FullDisk full;
      // The second commit runs because the first one fails, so two failures in a row have to share
      // one message.
      committed = prefs.Commit() || prefs.Commit();
    }
    EXPECT_FALSE(committed);
    EXPECT_EQ(messages, std::vector{prefs.CommitError()});
  }
  // No commit succeeded, but there was room again when the store closed, and closing it saved the
  // cash.
  EXPECT_EQ(Open().GetInt("cash"), 7);
}

TEST_F(PreferencesTest, AFullDiskMakesRoomBeforeTheGameIsLost) {
  std::optional<FullDisk> full;
  int roomsMade = 0;
  // Gives the disk its room back in the middle of the commit, so the same call can still succeed
  // and nothing is logged.
  const auto makeRoom = [&] {
    ++roomsMade;
    full.reset();
  };
  {
    Preferences prefs(folder.Path(), log, makeRoom);
    prefs.SetInt("cash", 7);
    full.emplace();
    EXPECT_TRUE(prefs.Commit());
    EXPECT_EQ(roomsMade, 1);
    EXPECT_TRUE(messages.empty());
  }

  // Opening on a full disk asks for room as well, which brings the count to two.
  full.emplace();
  EXPECT_EQ(Preferences(folder.Path(), log, makeRoom).GetInt("cash"), 7);
  EXPECT_EQ(roomsMade, 2);
}

TEST_F(PreferencesTest, AFullDiskStillStartsWithWhatWasStoredAndSavesOnceThereIsRoom) {
  Open().SetInt("cash", 7);
  {
    // With std::in_place the disk is full from this line on, before the store opens, until the
    // reset below.
    std::optional<FullDisk> full(std::in_place);
    Preferences prefs = Open();
    EXPECT_EQ(prefs.GetInt("cash"), 7);
    prefs.SetInt("cash", 8);
    EXPECT_FALSE(prefs.Commit());
    full.reset();
    EXPECT_TRUE(prefs.Commit());
  }
  EXPECT_EQ(Open().GetInt("cash"), 8);
}

TEST_F(PreferencesTest, ANewPlayerOnAFullDiskPlaysOnAndIsSavedOnceThereIsRoom) {
  {
    std::optional<FullDisk> full(std::in_place);
    // Unlike in the test above, no store exists yet when the disk is already full.
    Preferences prefs = Open();
    prefs.SetInt("cash", 8);
    EXPECT_FALSE(prefs.Commit());
    full.reset();
    EXPECT_TRUE(prefs.Commit());
  }
  EXPECT_EQ(Open().GetInt("cash"), 8);
}

// A frame's changes go to the disk on another thread: what changes while a write is under way goes
// with a later commit, and a write that fails loses nothing and is reported once.
TEST_F(PreferencesTest, CommitsInTheBackgroundLoseNothing) {
  {
    Preferences prefs = Open();
    prefs.SetInt("cash", 7);
    prefs.SetInt("gone", 1);
    prefs.CommitInBackground();
    // The first write may still be under way here; 8 and the deletion must win over what it
    // carries.
    prefs.SetInt("cash", 8);
    prefs.DeleteKey("gone");
    prefs.CommitInBackground();
    ASSERT_TRUE(prefs.Commit());
    {
      const FullDisk full;
      prefs.SetInt("stars", 3);
      prefs.CommitInBackground();
      // The background commit and this one both meet the full disk, yet one message is logged for
      // the two.
      EXPECT_FALSE(prefs.Commit());
    }
    EXPECT_EQ(messages, std::vector{prefs.CommitError()});
    // Hands over stars again without its being set anew, and clears the old error.
    prefs.CommitInBackground();
    EXPECT_TRUE(prefs.CommitError().empty());
    prefs.SetInt("gems", 2);
    // No Commit follows, so closing the store has to see this write through, or gems would be
    // missing below.
    prefs.CommitInBackground();
  }
  const Preferences prefs = Open();
  EXPECT_EQ(prefs.GetInt("cash"), 8);
  EXPECT_EQ(prefs.GetInt("stars"), 3);
  EXPECT_EQ(prefs.GetInt("gems"), 2);
  EXPECT_FALSE(prefs.HasKey("gone"));
  EXPECT_EQ(messages.size(), 1u);
}

// A later version may add to the store what this one would lose by writing to it.
TEST_F(PreferencesTest, AStoreOfANewerVersionIsRefusedAndLeftAsItIs) {
  for (const char* newer :
       {"ALTER TABLE preferences ADD COLUMN changed_at; PRAGMA user_version = 2",
        "PRAGMA user_version = 99"}) {
    const TempFolder other;
    Preferences(other.Path(), log).SetInt("cash", 7);
    Database(other / "preferences.db").Execute(newer);
    // Taken before the refused opening, to be compared with the file byte by byte after it.
    const std::string stored = ReadFile(other / "preferences.db").value_or("");

    try {
      Preferences prefs(other.Path(), log);
      ADD_FAILURE() << "opened " << newer;
    } catch (const std::runtime_error& error) {
      EXPECT_TRUE(Contains(error.what(), "newer version")) << error.what();
    }
    EXPECT_EQ(ReadFile(other / "preferences.db"), stored) << newer;
  }
}

// The journal holds each commit until it is folded into the file; unbounded, it took megabytes.
TEST_F(PreferencesTest, TheJournalStaysSmall) {
  constexpr uintmax_t kMostJournalBytes = 512 << 10;
  Preferences prefs = Open();
  uintmax_t largest = 0;
  // The values come to 400 * 20 * 200 = 1,600,000 bytes, about three times the bound, so the
  // journal passes only if its room is used again along the way.
  for (int commit = 0; commit < 400; ++commit) {
    for (int key = 0; key < 20; ++key) {
      // The letter changes with each commit, so each value differs from the stored one and has to
      // be written.
      prefs.SetString(fmt::format("key {}", key),
                      std::string(200, static_cast<char>('a' + commit % 26)));
    }
    ASSERT_TRUE(prefs.Commit());
    std::error_code absent;
    // For a missing file this size is the largest uintmax_t, so a journal that is not there fails
    // the bound instead of passing unseen.
    largest = std::max(largest, fs::file_size(folder / "preferences.db-wal", absent));
  }
  EXPECT_LE(largest, kMostJournalBytes);
}

TEST_F(PreferencesTest, TheDeviceIdBelongsToTheDataFolder) {
  const auto idIn = [this](const char* name) {
    return Platform({.dataDir = folder / name, .assetsDir = folder.Path()}).device.uniqueId;
  };
  EXPECT_EQ(idIn("a"), idIn("a"));
  EXPECT_NE(idIn("a"), idIn("b"));
}

// The id names the device only to the analytics: without room for it a start goes on, and a later
// one stores an id.
TEST_F(PreferencesTest, ANewDeviceStartsOnAFullDiskAndStoresItsIdOnceThereIsRoom) {
  const auto id = [this] {
    return Platform({.dataDir = folder.Path(), .assetsDir = folder.Path()}).device.uniqueId;
  };
  {
    const FullDisk full;
    EXPECT_FALSE(id().empty());
  }
  // An empty file is accepted, since a full disk may still let a file be created without content.
  EXPECT_FALSE(fs::exists(folder / "device_id") && fs::file_size(folder / "device_id") > 0);
  const std::string stored = id();
  EXPECT_EQ(id(), stored);
}

}  // namespace
}  // namespace mm
