#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace mm {

// The folders of the data folder that hold downloads, which can all be fetched again. The saved
// game comes first: they give way when the disk is full.
inline constexpr char kImagesFolder[] = "images";
inline constexpr char kResourcesFolder[] = "Resources";
// A sprite is a file, so a picture that is not to be cached still needs one until the next start.
inline constexpr char kUncachedFolder[] = "uncached_images";
// Where the downloads under way are written off the main thread. It is no folder of the cache, so a
// file there is neither counted nor found before its answer is handed back and moves it into place;
// an art file moved on into its place by that thread is kept from being found (`FilePlacedAhead`).
inline constexpr char kIncomingFolder[] = "incoming";
// The party bundles, by name. They are not fetched again once the disk is full, so they do not give
// way for the saved game.
inline constexpr char kBundlesFolder[] = "Bundles";

// The room on the disk that downloads leave: enough for many commits of the saved game and of the
// stand-in's database.
inline constexpr uintmax_t kRoomLeftByDownloads = uintmax_t{8} << 20;
// The room that the stand-in backend leaves: enough for the saved game's journal and its growth.
inline constexpr uintmax_t kRoomLeftByTheStandIn = uintmax_t{1} << 20;

// Makes the folder that the downloaded art goes into, where it is missing.
void MakeResourcesFolder(const std::filesystem::path& dataDir);
// Readies the folders for a run: makes those that downloads are moved into, where they are missing,
// and clears those that hold only a run's files.
void ReadyDownloadFolders(const std::filesystem::path& dataDir);
void FreeDownloads(const std::filesystem::path& dataDir);
// The folders of the downloads that count against the cache's share: the pictures and the art.
std::vector<std::filesystem::path> CacheFolders(const std::filesystem::path& dataDir);
// Whether the disk has less than `room` left.
bool IsShortOfSpace(const std::filesystem::path& dataDir, uintmax_t room = kRoomLeftByDownloads);

}  // namespace mm
