#include "engine/pictures/raster_cache.h"

#include <fmt/format.h>

#include <charconv>
#include <cstring>

#include "platform/digest.h"
#include "platform/files.h"
#include "platform/strings.h"

namespace mm {
namespace {

namespace fs = std::filesystem;

// A few screens' worth: the home with its tabs and popups, and the boards played lately.
constexpr uintmax_t kMostBytes = uintmax_t{96} << 20;
constexpr char kMagic[4] = {'M', 'M', 'R', '1'};
// The magic, then the width and the height as 32-bit numbers.
constexpr size_t kHeaderBytes = sizeof(kMagic) + 2 * sizeof(std::int32_t);
constexpr int kLargestSide = 8192;
// Larger ones, as a backdrop on a large screen, are made again: each would take a twelfth of the
// room.
constexpr size_t kMostPixelsKept = 2'000'000;

std::string Encode(const Bitmap& bitmap) {
  std::string bytes(kHeaderBytes + bitmap.pixels.size() * sizeof(Bitmap::Pixel), '\0');
  const std::int32_t size[2] = {bitmap.size.x, bitmap.size.y};
  std::memcpy(bytes.data(), kMagic, sizeof(kMagic));
  std::memcpy(bytes.data() + sizeof(kMagic), size, sizeof(size));
  std::memcpy(bytes.data() + kHeaderBytes, bitmap.pixels.data(),
              bitmap.pixels.size() * sizeof(Bitmap::Pixel));
  return bytes;
}

// Empty when the file is not one that this cache wrote whole.
Bitmap Decode(const std::string& bytes) {
  if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0)
    return {};
  std::int32_t size[2];
  std::memcpy(size, bytes.data() + sizeof(kMagic), sizeof(size));
  if (size[0] <= 0 || size[1] <= 0 || size[0] > kLargestSide || size[1] > kLargestSide) return {};
  Bitmap bitmap({size[0], size[1]});
  if (bytes.size() != kHeaderBytes + bitmap.pixels.size() * sizeof(Bitmap::Pixel)) return {};
  std::memcpy(bitmap.pixels.data(), bytes.data() + kHeaderBytes, bytes.size() - kHeaderBytes);
  return bitmap;
}

// Beside the player's own files: what is in it can always be made again.
constexpr char kRasterFolder[] = "rasters";
// In the form of `ParseRasterList`.
constexpr char kFirstFrameFile[] = "first_frame.list";
// In the glyph library's own form.
constexpr char kFirstFrameGlyphsFile[] = "first_frame.glyphs.list";

// The same, for what a screen's first frame asked for that needs a texture of its own.
fs::path TexturesFileOf(std::string_view screen) { return fmt::format("{}.textures.list", screen); }

std::optional<RasterRequest> ParseRequest(std::string_view line) {
  const size_t space = line.find(' ');
  if (space == std::string_view::npos || space + 1 == line.size()) return std::nullopt;
  RasterRequest request{.path = std::string(line.substr(space + 1))};
  const auto [end, error] = std::from_chars(line.data(), line.data() + space, request.level);
  if (error != std::errc() || end != line.data() + space) return std::nullopt;
  return request;
}

// Trimming goes by the time of last use.
void MarkUsed(const fs::path& file) {
  std::error_code ignored;
  fs::last_write_time(file, fs::file_time_type::clock::now(), ignored);
}

}  // namespace

std::vector<RasterRequest> ParseRasterList(std::string_view list) {
  std::vector<RasterRequest> asked;
  for (const std::string& line : Split(list, '\n')) {
    if (auto request = ParseRequest(line)) asked.push_back(std::move(*request));
  }
  return asked;
}

fs::path RasterFolderIn(const fs::path& dataDir) {
  return dataDir.empty() ? dataDir : dataDir / kRasterFolder;
}

RasterCache::RasterCache(fs::path folder) : _folder(std::move(folder)) {}

RasterJob RasterCache::Through(std::shared_ptr<const PictureSource> source, float pixelsPerUnit,
                               RasterJob job) const {
  if (_folder.empty() || source->Identity().empty()) return job;
  return [folder = _folder, source = std::move(source), pixelsPerUnit, job = std::move(job)] {
    const fs::path file =
        folder / fmt::format("{}-{:.6f}.raster", Md5(source->Identity()), pixelsPerUnit);
    if (const auto kept = ReadFile(file)) {
      Bitmap bitmap = Decode(*kept);
      if (!bitmap.IsEmpty()) {
        MarkUsed(file);
        return bitmap;
      }
    }
    Bitmap bitmap = job();
    if (!bitmap.IsEmpty() && bitmap.pixels.size() <= kMostPixelsKept)
      WriteFileAtomically(file, Encode(bitmap));
    return bitmap;
  };
}

std::vector<RasterRequest> RasterCache::FirstFrameAsked() const {
  return ReadList(kFirstFrameFile);
}

void RasterCache::KeepFirstFrameAsked(const std::vector<RasterRequest>& asked) const {
  WriteList(kFirstFrameFile, asked);
}

std::string RasterCache::FirstFrameGlyphsAsked() const { return ReadText(kFirstFrameGlyphsFile); }

void RasterCache::KeepFirstFrameGlyphsAsked(const std::string& list) const {
  WriteText(kFirstFrameGlyphsFile, list);
}

std::vector<RasterRequest> RasterCache::TexturesAsked(std::string_view screen) const {
  return ReadList(TexturesFileOf(screen));
}

void RasterCache::KeepTexturesAsked(std::string_view screen,
                                    const std::vector<RasterRequest>& asked) const {
  WriteList(TexturesFileOf(screen), asked);
}

std::vector<RasterRequest> RasterCache::ReadList(const fs::path& name) const {
  return ParseRasterList(ReadText(name));
}

void RasterCache::WriteList(const fs::path& name, const std::vector<RasterRequest>& asked) const {
  std::string list;
  for (const RasterRequest& request : asked) {
    list += fmt::format("{} {}\n", request.level, request.path);
  }
  WriteText(name, list);
}

std::string RasterCache::ReadText(const fs::path& name) const {
  if (_folder.empty()) return {};
  std::optional<std::string> text = ReadFile(_folder / name);
  if (!text) return {};
  // A list is written only when it changes, and would otherwise be among the first files trimmed
  // once the rasters fill the folder, though each run reads it: the run after would then make its
  // first frame's pictures in that frame.
  MarkUsed(_folder / name);
  return std::move(*text);
}

void RasterCache::WriteText(const fs::path& name, const std::string& text) const {
  if (!_folder.empty()) WriteFileAtomically(_folder / name, text);
}

void RasterCache::Trim() const {
  if (!_folder.empty()) RemoveOldestFiles({_folder}, kMostBytes);
}

}  // namespace mm
