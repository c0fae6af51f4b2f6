#include "core/content/asset_downloader.h"

#include <fmt/core.h>

#include <any>
#include <cerrno>
#include <cstring>
#include <functional>

#include "core/analytics/wexa_analytics.h"
#include "core/backend/async_http_client.h"
#include "core/backend/reply_limits.h"
#include "core/content/cache_counted_ahead.h"
#include "core/logging/wexa_logger.h"
#include "core/settings/settings_manager.h"
#include "engine/core/app.h"
#include "engine/core/block_release.h"
#include "engine/draw/image.h"
#include "engine/pictures/bitmap.h"
#include "platform/digest.h"
#include "platform/download_cache.h"
#include "platform/files.h"
#include "platform/files_placed_ahead.h"
#include "platform/http.h"
#include "platform/platform.h"
#include "platform/strings.h"
#include "platform/zip_archive.h"

namespace mm {

// A download as the transport's thread left it: checked, and written whole to the incoming folder
// unless that failed, or moved on from there into its place where it was asked to and could be.
struct IncomingFile {
  bool isOfItsKind = true;
  std::optional<std::filesystem::path> file;
  std::shared_ptr<FilePlacedAhead> placed;
};

namespace {

constexpr size_t kLongestExtension = 4;

// The pictures and art together; the shipped content needs a few megabytes of it.
constexpr uintmax_t kCacheBytes = uintmax_t{64} << 20;

// 100-nanosecond ticks since the year 1601.
int64_t FileTime(DateTime time) {
  constexpr int64_t kMillisecondsBeforeUnixEpoch = 11'644'473'600'000;
  constexpr int64_t kTicksPerMillisecond = 10'000;
  return (time.UnixMilliseconds() + kMillisecondsBeforeUnixEpoch) * kTicksPerMillisecond;
}

std::string_view TextAfterLast(std::string_view text, char separator) {
  return text.substr(text.rfind(separator) + 1);
}

// A cached file is never fetched again, so neither an error page nor a damaged picture is kept.
// A PNG is checked chunk by chunk: decoding the party art took half of the main thread's time
// while a new player's first levels opened.
bool IsPicture(std::string_view bytes) {
  return Bitmap::WholePngSize(bytes) || !Bitmap::Decode(bytes).IsEmpty();
}

bool IsPictureName(const std::filesystem::path& path) {
  const std::string extension = ToLower(path.extension().string());
  return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

std::string WithBackslashes(const std::filesystem::path& path) {
  return ReplaceAll(path.string(), "/", "\\");
}

// A path's folder and name as written: taking the path apart for each file saved took a twentieth
// of the frames that take a first launch's art.
std::pair<std::string_view, std::string_view> FolderAndName(const std::filesystem::path& path) {
  const std::string_view text = path.native();
  const size_t slash = text.rfind('/');
  if (slash == std::string_view::npos) return {"", text};
  return {text.substr(0, slash), text.substr(slash + 1)};
}

// Nothing when `done`, else why not, as errno says.
std::string FailureUnless(bool done) { return done ? "" : std::strerror(errno); }

// Whether a download's bytes are of the kind asked for; nothing when any will do.
using DownloadCheck = std::function<bool(std::string_view bytes)>;

// Checks and writes a download on the transport's thread, which the frame that takes its answer
// waits for: a first launch saves some eighty art files and thirteen bundles, several in a frame,
// and checking and writing them took a third of the main thread's time in those frames. It writes
// nothing where the saved game's last commit had failed when the download was asked for, or where
// the file would take the device below the room kept for the saved game: the frame then decides as
// it would have without the thread. With a `place`, it moves the file there too where none is yet,
// which is then not found until that frame (`FilePlacedAhead`): the renames of a first launch's art
// took a fifth to two fifths of those frames, and a bundle's, made while the thread wrote beside it
// into the same folders, a tenth.
HttpDigester WriteIncoming(std::filesystem::path dataDir, DownloadCheck isOfItsKind, bool mayWrite,
                           std::optional<std::filesystem::path> place = std::nullopt) {
  return [dataDir = std::move(dataDir), isOfItsKind = std::move(isOfItsKind), mayWrite,
          place = std::move(place)](const HttpResponse& reply) -> std::any {
    if (!reply.Ok()) return {};
    if (isOfItsKind && !isOfItsKind(reply.body)) return IncomingFile{.isOfItsKind = false};
    if (!mayWrite || IsShortOfSpace(dataDir, kRoomLeftByDownloads + reply.body.size())) {
      return IncomingFile{};
    }
    IncomingFile incoming{.file = WriteTemporaryFile(dataDir / kIncomingFolder, reply.body)};
    if (incoming.file && place) {
      incoming.placed = FilePlacedAhead::Place(*incoming.file, *place);
      if (incoming.placed) incoming.file.reset();
    }
    return incoming;
  };
}

// Every answer that succeeded was digested.
IncomingFile& IncomingOf(HttpResponse& response) {
  return std::any_cast<IncomingFile&>(response.digest);
}

}  // namespace

// The launch readies the folders for the run (`ReadyDownloadFolders`) and counts what they hold;
// the art's is made again here where it has been freed since.
void AssetDownloader::OnCreate() {
  MakeResourcesFolder(System().options.dataDir);
  _resourcesFolder = System().options.dataDir / kResourcesFolder;
  if (const Ref<CacheCountedAhead> counted = Find<CacheCountedAhead>()) {
    _cacheBytes = counted->Bytes();
    _resourceNames = counted->TakeArtNames();
    counted->Destroy();
  } else {
    _resourceNames = NamesIn(_resourcesFolder);
  }
}

std::string AssetDownloader::getImageName(std::string_view url) {
  std::string_view extension = TextAfterLast(url, '.');
  if (extension.size() > kLongestExtension || !IsPlainFileName(extension)) extension = "jpg";
  // A signed address keeps its file when only its access token changes.
  return fmt::format("{}.{}", Md5(url.substr(0, url.find("access_token"))), extension);
}

std::filesystem::path AssetDownloader::GetImagePath(std::string_view url) const {
  return System().options.dataDir / kImagesFolder / getImageName(url);
}

bool AssetDownloader::CheckForImage(std::string_view url) const {
  return !url.empty() && FileExists(GetImagePath(url));
}

void AssetDownloader::SetImageFromUrl(const std::string& url, Image& image) {
  if (CheckForImage(url)) {
    setImageFromPath(url, image);
  } else {
    requestImage(url, image, true);
  }
}

void AssetDownloader::setImageFromPath(const std::string& url, Image& image) const {
  const Sprite sprite = GetImagePath(url).string();
  if (Pictures().Exists(sprite)) image.SetSprite(sprite);
}

Task<> AssetDownloader::requestImage(std::string url, Ref<Image> image, bool to_save) {
  if (url.empty()) co_return;
  const auto path =
      to_save ? GetImagePath(url) : System().options.dataDir / kUncachedFolder / getImageName(url);
  const bool saved = co_await Download(url, path, true);
  if (saved && image && Pictures().Exists(path.string())) image->SetSprite(path.string());
}

std::string AssetDownloader::SaveTextureToDevice(std::string_view bytes,
                                                 std::string_view texture_name,
                                                 std::string_view texture_type) {
  std::string name = fmt::format("{}_{}.{}", texture_name, FileTime(Clock().Now()), texture_type);
  SaveToCache(GetImagePath(name), bytes);
  return name;
}

std::optional<std::filesystem::path> AssetDownloader::GetResourcePath(std::string_view url,
                                                                      bool full_path) const {
  const std::string name =
      full_path ? std::string(TextAfterLast(url, '/')) : std::string(url) + ".png";
  if (url.empty() || !IsPlainRelativePath(name)) return std::nullopt;
  return System().options.dataDir / kResourcesFolder / name;
}

Task<bool> AssetDownloader::DownloadResource(std::string url) {
  if (url.empty()) co_return true;
  const auto path = GetResourcePath(url);
  if (!path) {
    WexaLogger::LogError(*this, "Failed: no usable file name at url: " + url);
    co_return false;
  }
  if (!IsSurelyMissing(*path) && FileExists(*path)) co_return true;
  co_return co_await Download(std::move(url), *path, IsPictureName(*path));
}

Task<bool> AssetDownloader::Download(std::string url, std::filesystem::path path,
                                     bool mustBePicture) {
  std::optional<HttpResponse> response = co_await Get<AsyncHttpClient>().GetBinary(
      url, WriteIncoming(System().options.dataDir, mustBePicture ? IsPicture : DownloadCheck{},
                         Prefs().CommitError().empty(), path));
  if (!response) co_return false;
  IncomingFile& incoming = IncomingOf(*response);
  if (!incoming.isOfItsKind) {
    WexaLogger::LogError(*this, "Failed: not a picture at url: " + url);
    co_return false;
  }
  const bool saved = SaveIncoming(path, incoming, response->body);
  // A first launch's downloads come a dozen to a frame, some of them megabytes long.
  Application().Releases().Release(std::move(response->body));
  co_return saved;
}

bool AssetDownloader::CheckForAsset(std::string_view url) const {
  return !GetAssetFromResources(url).empty();
}

std::string AssetDownloader::GetAssetFromResources(std::string_view url, bool full_path) const {
  const auto path = GetResourcePath(url, full_path);
  return path && FileExists(*path) ? path->string() : "";
}

Task<bool> AssetDownloader::GetAssetBundle(std::string url, std::string name, int party_id) {
  const DateTime startTime = Clock().Now();
  const bool isPlainName = IsPlainFileName(name);
  const auto isBundle = [isPlainName](std::string_view bytes) {
    return isPlainName && ReadZip(bytes).has_value();
  };
  const std::filesystem::path place = System().options.dataDir / kBundlesFolder / name;
  HttpResponse response = co_await Get<AsyncHttpClient>().Fetch(
      {.url = url,
       .maxReplyBytes = kBundleReplyBytes,
       .digester = WriteIncoming(System().options.dataDir, isBundle, Prefs().CommitError().empty(),
                                 isPlainName ? std::optional(place) : std::nullopt)});

  bool stored = false;
  if (!response.Ok()) {
    Get<AsyncHttpClient>().LogFailure(response, response.ErrorText());
  } else if (IncomingFile& incoming = IncomingOf(response); !incoming.isOfItsKind) {
    WexaLogger::LogError(*this, "Failed: not a bundle at url: " + url);
  } else {
    stored = PlaceIncoming(place, incoming, response.body);
  }
  if (stored) Get<SettingsManager>().SetSuccessfulBundleDownload(party_id);
  Get<IWexaAnalytics>().AddDownloadEventToStack(party_id, url, stored, startTime);
  co_return stored;
}

std::filesystem::path AssetDownloader::GetBundlePath(int party_id) const {
  return System().options.dataDir / kBundlesFolder / PartyBundleName(party_id);
}

bool AssetDownloader::CheckForBundle(int bundle_id) {
  if (bundle_id < 0) return false;
  if (FileExists(GetBundlePath(bundle_id))) return true;
  Get<SettingsManager>().ForceDownloadBundle(bundle_id);
  return false;
}

bool AssetDownloader::SaveFile(const std::filesystem::path& path, std::string_view bytes) {
  WexaLogger::Log(*this, "about to save to path: " + path.string());
  return WasSaved(path, bytes.size(), FailureUnless(WriteFileAtomically(path, bytes)));
}

bool AssetDownloader::WasSaved(const std::filesystem::path& path, uintmax_t bytes,
                               const std::string& failure) {
  if (failure.empty()) {
    NoteWritten(path);
    Pictures().Forget(path.string());
    // Whatever its folder: a file outside the downloads', or saved over another, only brings the
    // next count sooner.
    if (_cacheBytes) *_cacheBytes += bytes;
    return true;
  }
  WexaLogger::LogWarning(*this, "Failed To Save Data to: " + WithBackslashes(path));
  WexaLogger::LogWarning(*this, "Error: " + failure);
  return false;
}

void AssetDownloader::NoteWritten(const std::filesystem::path& path) {
  const auto [folder, name] = FolderAndName(path);
  if (_resourceNames && folder == _resourcesFolder.native()) _resourceNames->emplace(name);
}

bool AssetDownloader::IsSurelyMissing(const std::filesystem::path& path) const {
  return _resourceNames && !_resourceNames->contains(FolderAndName(path).second);
}

bool AssetDownloader::MayCache(const std::filesystem::path& path) const {
  const std::filesystem::path& data = System().options.dataDir;
  if (Prefs().CommitError().empty() && !IsShortOfSpace(data)) return true;
  WexaLogger::Log(*this, "Not cached, to leave room for the saved game: " + path.string());
  return false;
}

bool AssetDownloader::SaveToCache(const std::filesystem::path& path, std::string_view bytes) {
  if (!MayCache(path) || !SaveFile(path, bytes)) return false;
  MakeRoom();
  return true;
}

bool AssetDownloader::SaveIncoming(const std::filesystem::path& path, IncomingFile& incoming,
                                   std::string_view bytes) {
  if (!MayCache(path)) {
    // Removed before it is let go, so that it is never found.
    if (incoming.placed) incoming.placed->Remove();
    if (incoming.file) RemoveFile(*incoming.file);
    return false;
  }
  if (!PlaceIncoming(path, incoming, bytes)) return false;
  MakeRoom();
  return true;
}

bool AssetDownloader::PlaceIncoming(const std::filesystem::path& path, IncomingFile& incoming,
                                    std::string_view bytes) {
  const bool isInPlace = incoming.placed && incoming.placed->IsInPlace();
  // Found from here on, as a file moved in this frame would be.
  incoming.placed.reset();
  if (isInPlace || (incoming.file && MoveFileInto(*incoming.file, path))) {
    WexaLogger::Log(*this, "about to save to path: " + path.string());
    return WasSaved(path, bytes.size(), "");
  }
  if (incoming.file) RemoveFile(*incoming.file);
  // Written here when the thread could not, its file could not be moved into place, or the full
  // disk's cleanup removed it since, so that what is saved, and what is logged when that fails,
  // stay as they are without the thread.
  return SaveFile(path, bytes);
}

void AssetDownloader::MakeRoom() {
  // Most saves leave the count within the share: naming the folders for each of them took a tenth
  // of a download's answer.
  if (_cacheBytes && *_cacheBytes <= kCacheBytes) return;
  const std::vector<std::filesystem::path> folders = CacheFolders(System().options.dataDir);
  if (!_cacheBytes) _cacheBytes = FolderBytes(folders);
  if (*_cacheBytes > kCacheBytes) _cacheBytes = RemoveOldestFiles(folders, kCacheBytes);
}

std::optional<std::string> AssetDownloader::loadImage(const std::filesystem::path& path) const {
  if (!FileExists(path)) {
    WexaLogger::Log(*this, "File does not exist");
    return std::nullopt;
  }
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) {
    const std::string reason = std::strerror(errno);
    WexaLogger::LogWarning(*this, "Failed To Load Data from: " + WithBackslashes(path));
    WexaLogger::LogWarning(*this, "Error: " + reason);
  }
  return bytes;
}

}  // namespace mm
