#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "platform/files.h"

namespace mm {

class Image;
struct IncomingFile;

// Downloads pictures, art and party bundles, and keeps them in the data folder: "images" by a
// digest of the address, "Resources" by the address's last segment, and "Bundles" by name.
class AssetDownloader : public Object {
 public:
  // Shows the picture from the cache, or once it has been downloaded.
  void SetImageFromUrl(const std::string& url, Image& image);
  Task<> requestImage(std::string url, Ref<Image> image, bool to_save);
  void setImageFromPath(const std::string& url, Image& image) const;
  std::filesystem::path GetImagePath(std::string_view url) const;
  bool CheckForImage(std::string_view url) const;
  // Caches a picture made on this device, and returns the name that stands for its address.
  std::string SaveTextureToDevice(std::string_view bytes, std::string_view texture_name,
                                  std::string_view texture_type);

  // True when the file is in the cache afterwards, or the address is empty.
  Task<bool> DownloadResource(std::string url);
  bool CheckForAsset(std::string_view url) const;
  // The sprite of a cached file, or an empty one. With `full_path` false, `url` is a file name
  // without its ".png".
  std::string GetAssetFromResources(std::string_view url, bool full_path = true) const;
  // Where that file belongs; nothing for a name that would leave the cache.
  std::optional<std::filesystem::path> GetResourcePath(std::string_view url,
                                                       bool full_path = true) const;

  // True when the bundle was stored. It is checked, written and moved into its place as a
  // downloaded art file is, on the transport's thread, and found from the frame that takes its
  // answer.
  Task<bool> GetAssetBundle(std::string url, std::string name, int party_id);
  // Starts the download of a bundle that is missing.
  bool CheckForBundle(int bundle_id);
  std::filesystem::path GetBundlePath(int party_id) const;

  static std::string getImageName(std::string_view url);
  // Counted with the downloads once they are counted.
  bool SaveFile(const std::filesystem::path& path, std::string_view bytes);
  // For a file written into the downloads' folders other than through this downloader.
  void NoteWritten(const std::filesystem::path& path);
  std::optional<std::string> loadImage(const std::filesystem::path& path) const;

 protected:
  void OnCreate() override;

 private:
  // Saves a picture or an art file, and makes room for it by freeing the oldest.
  bool SaveToCache(const std::filesystem::path& path, std::string_view bytes);
  // Fetches a file and saves it as SaveToCache does, checked first when `mustBePicture`. The check
  // and the write run on the transport's thread, and the file moves into place at `path` in the
  // frame that takes its answer, as it would be written there without the thread.
  Task<bool> Download(std::string url, std::filesystem::path path, bool mustBePicture);
  // SaveToCache for the file that the transport's thread wrote, if it could.
  bool SaveIncoming(const std::filesystem::path& path, IncomingFile& incoming,
                    std::string_view bytes);
  // SaveFile for the file that the transport's thread wrote: lets it be found where the thread
  // moved it into place, moves it there, or writes `bytes` there when it cannot.
  bool PlaceIncoming(const std::filesystem::path& path, IncomingFile& incoming,
                     std::string_view bytes);
  // Whether there is room to cache a file, leaving enough for the saved game; logged when not.
  bool MayCache(const std::filesystem::path& path) const;
  // After a file of `bytes` was written, or was not for `failure`: true when it was.
  bool WasSaved(const std::filesystem::path& path, uintmax_t bytes, const std::string& failure);
  // Frees the oldest downloads once they take more than their share.
  void MakeRoom();
  // Whether the art's file of `path` is surely not there, known without asking the disk.
  bool IsSurelyMissing(const std::filesystem::path& path) const;

  // What the downloads took when last counted, with every file saved since: never less than what
  // they take, as every file saved into their folders is counted by `WasSaved`. Counting them reads
  // every file's size, and a player's first launch saves some seventy downloads in a row.
  std::optional<uintmax_t> _cacheBytes;
  // The names in the art's folder, read as the app is made or else as the downloader is, with each
  // file written there since (`WasSaved`, `NoteWritten`): a name not among them is not there. A
  // first launch starts some fifty downloads of art one after another, each looking first for a
  // file not yet there, which takes the kernel's slow way while the transport's thread writes into
  // that folder. A name among them may have been removed since, and is looked for on the disk.
  // Nothing where the folder could not be read.
  std::optional<FileNames> _resourceNames;
  // The art's folder, written as `GetResourcePath` writes it.
  std::filesystem::path _resourcesFolder;
};

}  // namespace mm
