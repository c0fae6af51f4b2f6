/*
 * Exercises the file helpers, files placed ahead of their use, the asset store and zip archives.
 * The tests that touch the disk build a small tree in a TempFolder of their own, then compare what
 * the helpers report with what they wrote there or with what std::filesystem sees. Order within a
 * test matters, since later expectations rest on the files, mounts and handles that earlier lines
 * left behind.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include "platform/asset_store.h"
#include "platform/files_placed_ahead.h"
#include "tests/support/temp_folder.h"

namespace mm {
namespace {

TEST(Files, PlainNames) {
  // Leading dots are fine when more follows, and so is a letter outside ASCII. A name of nothing
  // but one or two dots is refused, as are the empty name, both slashes and a line break.
  EXPECT_TRUE(IsPlainFileName("..party é.png"));
  for (const char* name : {"", ".", "..", "a/b", "a\\b", "a\nb"}) {
    EXPECT_FALSE(IsPlainFileName(name)) << name;
  }
}

TEST(Files, TheOldestFilesMakeRoom) {
  const TempFolder folder;
  const auto now = std::filesystem::file_time_type::clock::now();
  // The ages in hours are set by hand, since files written in quick succession could carry times
  // too close to put in order.
  const std::pair<const char*, int> files[] = {{"a/new", 0}, {"a/old", 3}, {"b/c/older", 5}};
  for (const auto& [name, hoursAgo] : files) {
    WriteFileAtomically(folder / name, std::string(100, 'x'));
    std::filesystem::last_write_time(folder / name, now - std::chrono::hours(hoursAgo));
  }
  // The folder "none" was never made: it has to count as zero bytes without stopping the sum of
  // the others, 3 * 100 = 300.
  const std::vector<std::filesystem::path> both = {folder / "a", folder / "b", folder / "none"};
  EXPECT_EQ(FolderBytes(both), 300u);

  // The limit holds for the folders together, and the bytes left are returned. Of 300 bytes,
  // removing b/c/older leaves 200, still over 150; removing a/old leaves 100, which fits, so a/new
  // stays.
  EXPECT_EQ(RemoveOldestFiles(both, 150), 100u);
  EXPECT_TRUE(FileExists(folder / "a/new"));
  EXPECT_FALSE(FileExists(folder / "a/old"));
  EXPECT_FALSE(FileExists(folder / "b/c/older"));
  RemoveOldestFiles(both, 0);
  EXPECT_EQ(FolderBytes(both), 0u);
}

// Into a folder that exists, over a file there, into folders that are missing; and not when the
// file is gone.
TEST(Files, AFileMovesIntoPlace) {
  const TempFolder folder;
  WriteFileAtomically(folder / "kept/over", "old");
  for (const char* place : {"kept/new", "kept/over", "missing/too/new"}) {
    // Each file holds the name of its own place, so reading it back tells that this very file
    // arrived and, for kept/over, that "old" is gone.
    const auto file = WriteTemporaryFile(folder / "incoming", place);
    ASSERT_TRUE(file) << place;
    EXPECT_TRUE(MoveFileInto(*file, folder / place)) << place;
    EXPECT_EQ(ReadFile(folder / place), place);
    EXPECT_FALSE(FileExists(*file)) << place;
  }
  EXPECT_FALSE(MoveFileInto(folder / "incoming/gone", folder / "kept/gone"));
  EXPECT_FALSE(FileExists(folder / "kept/gone"));
}

// A file placed ahead is on the disk but not found, read, counted or removed by the oldest first
// until it is let go; one is placed only where no file is, into a folder that exists.
TEST(Files, AFilePlacedAheadIsFoundOnceLetGo) {
  const TempFolder folder;
  WriteFileAtomically(folder / "kept/other", std::string(10, 'o'));
  const std::vector<std::filesystem::path> kept = {folder / "kept"};
  const auto place = folder / "kept/new";
  // The handle keeps the file hidden, so the moment when it is let go is the reset further down.
  std::shared_ptr<FilePlacedAhead> placed =
      FilePlacedAhead::Place(*WriteTemporaryFile(folder / "incoming", "new"), place);
  ASSERT_TRUE(placed);
  EXPECT_TRUE(std::filesystem::exists(place));
  EXPECT_TRUE(placed->IsInPlace());
  EXPECT_FALSE(FileExists(place));
  EXPECT_FALSE(ReadFile(place));
  // The detour through ".." spells the same place differently: hiding has to go by the place
  // meant, not by the text of the path.
  EXPECT_FALSE(ReadFileStart(folder / "kept/../kept/new", 1));
  EXPECT_EQ(FolderBytes(kept), 10u);
  // A limit of zero removes kept/other, so no counted bytes are left, while the hidden file has to
  // outlast the clearing.
  EXPECT_EQ(RemoveOldestFiles(kept, 0), 0u);
  EXPECT_TRUE(placed->IsInPlace());
  // Letting go leaves the file on the disk. Its three bytes are now the folder's whole count,
  // because kept/other went above.
  placed.reset();
  EXPECT_EQ(ReadFile(place), "new");
  EXPECT_EQ(FolderBytes(kept), 3u);

  // The first place is taken by the file let go above, and the folder of the second was never
  // made. A refusal must leave the temporary file where it was.
  for (const char* taken : {"kept/new", "missing/new"}) {
    const auto file = WriteTemporaryFile(folder / "incoming", "newer");
    EXPECT_FALSE(FilePlacedAhead::Place(*file, folder / taken)) << taken;
    EXPECT_TRUE(FileExists(*file)) << taken;
  }
  EXPECT_EQ(ReadFile(place), "new");
}

// Removed from its place while still hidden, unless another file has taken that place since.
TEST(Files, AFilePlacedAheadIsRemovedOnlyWhereItStillIs) {
  const TempFolder folder;
  const auto place = folder / "kept/new";
  // Place does not make a missing folder, so this one has to be there first.
  std::filesystem::create_directories(folder / "kept");
  const auto placeOne = [&] {
    return FilePlacedAhead::Place(*WriteTemporaryFile(folder / "incoming", "new"), place);
  };
  // The handle is a temporary that lives until the end of the statement, so Remove runs while the
  // file is still hidden.
  placeOne()->Remove();
  EXPECT_FALSE(std::filesystem::exists(place));
  const auto placed = placeOne();
  WriteFileAtomically(place, "written over it since");
  EXPECT_FALSE(placed->IsInPlace());
  placed->Remove();
  EXPECT_TRUE(std::filesystem::exists(place));
}

TEST(AssetStore, LayersBundlesOverShippedFiles) {
  const TempFolder folder;
  WriteFileAtomically(folder / "assets/pictures/a.svg", "shipped");
  WriteFileAtomically(folder / "assets/data/settings.json", "original");
  WriteFileAtomically(folder / "other/settings.json", "replaced");
  // The second folder goes before the first: its settings.json answers to the name
  // data/settings.json in place of the shipped one.
  AssetStore assets(folder / "assets", folder / "other");
  EXPECT_EQ(assets.Read("data/settings.json"), "replaced");
  // A folder is not an asset. The two paths after it name a file that does exist, but one climbs
  // out with ".." and the other is absolute, so neither may reach it.
  EXPECT_FALSE(assets.Read("pictures"));
  EXPECT_FALSE(assets.Read("../other/settings.json"));
  EXPECT_FALSE(assets.Exists((folder / "other/settings.json").string()));

  const int revision = assets.Revision();
  assets.Mount("party", {{"pictures/a.svg", "bundled"}, {"pictures/more/b.svg", ""}});
  EXPECT_NE(assets.Revision(), revision);
  EXPECT_EQ(assets.Read("pictures/a.svg"), "bundled");
  // The picture found in both layers is listed once, and b.svg shows only as the folder "more"
  // that holds it.
  EXPECT_EQ(assets.List("pictures"), (std::vector<std::string>{"a.svg", "more"}));
  EXPECT_EQ(assets.ReadStart("pictures/a.svg", 3), "bun");
  EXPECT_EQ(assets.SizeOf("pictures/a.svg"), 7u);
  assets.Unmount("party");
  EXPECT_EQ(assets.Read("pictures/a.svg"), "shipped");
  EXPECT_EQ(assets.ReadStart("pictures/a.svg", 4), "ship");
  EXPECT_EQ(assets.ReadStart("pictures/a.svg", 100), "shipped");
  EXPECT_EQ(assets.SizeOf("data/settings.json"), 8u);
  EXPECT_FALSE(assets.ReadStart("pictures/missing.svg", 4));
  EXPECT_FALSE(assets.SizeOf("../other/settings.json"));
}

// What was read ahead answers as the disk did, and bundles still lie over it.
TEST(AssetStore, AnswersFromWhatWasReadAhead) {
  const TempFolder folder;
  WriteFileAtomically(folder / "assets/pictures/a.svg", "shipped");
  WriteFileAtomically(folder / "assets/pictures/more/b.svg", "deeper");
  WriteFileAtomically(folder / "assets/data/settings.json", "original");
  AssetStore assets(folder / "assets");
  assets.ReadAhead("pictures");
  // From here the disk disagrees with what was read ahead, so each answer below shows which of the
  // two was asked.
  std::filesystem::remove_all(folder / "assets/pictures");
  WriteFileAtomically(folder / "assets/pictures/new.svg", "after");

  EXPECT_EQ(assets.Read("pictures/a.svg"), "shipped");
  EXPECT_EQ(assets.ReadStart("pictures/more/b.svg", 4), "deep");
  EXPECT_EQ(assets.SizeOf("pictures/more/b.svg"), 6u);
  EXPECT_TRUE(assets.Exists("pictures/more/b.svg"));
  EXPECT_EQ(assets.List("pictures"), (std::vector<std::string>{"a.svg", "more"}));
  EXPECT_EQ(assets.List("pictures/more"), std::vector<std::string>{"b.svg"});
  // As text this is the beginning of pictures/more, but it names no folder, so a match has to end
  // at a slash.
  EXPECT_TRUE(assets.List("pictures/mo").empty());
  // The first file came after the reading, the second is a folder, and the third takes a detour to
  // a file that can be read by its straight name.
  for (const char* absent :
       {"pictures/new.svg", "pictures/more", "pictures/../data/settings.json"}) {
    EXPECT_FALSE(assets.Read(absent)) << absent;
    EXPECT_FALSE(assets.Exists(absent)) << absent;
  }
  EXPECT_EQ(assets.Read("data/settings.json"), "original");

  // The bundle covers one picture and adds another, so the list has to merge both sources. The new
  // picture holds the bundle's "new", not the "after" on the disk.
  assets.Mount("party", {{"pictures/a.svg", "bundled"}, {"pictures/new.svg", "new"}});
  EXPECT_EQ(assets.Read("pictures/a.svg"), "bundled");
  EXPECT_EQ(assets.Read("pictures/new.svg"), "new");
  EXPECT_EQ(assets.List("pictures"), (std::vector<std::string>{"a.svg", "more", "new.svg"}));
  assets.Unmount("party");
  EXPECT_EQ(assets.Read("pictures/a.svg"), "shipped");
}

TEST(Zip, ReadsWhatItWrote) {
  // The file without a byte has to come back as an entry of its own, not be dropped.
  const FileMap files = {{"a/b.txt", std::string(100000, 'x')}, {"empty", ""}};
  EXPECT_EQ(ReadZip(WriteZip(files)), files);
}

TEST(Zip, RefusesDamageEscapesAndBombs) {
  const std::string zip = WriteZip({{"a", std::string(1000, 'a')}, {"b", std::string(1000, 'b')}});
  // A zip entry starts with 30 bytes of fixed header and then its name, here one byte, so index 35
  // lies past both.
  constexpr size_t kInsideFirstEntry = 35;
  std::string flipped = zip;
  flipped[kInsideFirstEntry] ^= 0x55;
  EXPECT_FALSE(ReadZip(flipped));
  EXPECT_FALSE(ReadZip(zip.substr(0, zip.size() / 2)));
  EXPECT_FALSE(ReadZip(""));
  // The two files unpack to 2000 bytes, one more than is allowed here; the next line allows one
  // file where there are two.
  EXPECT_FALSE(ReadZip(zip, {.unpackedBytes = 1999}));
  EXPECT_FALSE(ReadZip(zip, {.files = 1}));
  // One name that climbs out or starts at the root has the whole archive refused, not just that
  // entry.
  EXPECT_FALSE(ReadZip(WriteZip({{"../a", "x"}})));
  EXPECT_FALSE(ReadZip(WriteZip({{"/a", "x"}})));
}

}  // namespace
}  // namespace mm
