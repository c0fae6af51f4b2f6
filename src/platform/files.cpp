/*
 * Reads, writes, lists and trims files on disk. The reads, the existence check and the folder scan
 * pass over files placed ahead, so the totals that trimming works from leave them out too. Writing
 * has two steps, a temporary file and then a rename into place, which a caller can take together
 * or apart. The checks on text refuse names that would lead out of a folder.
 */
#include "platform/files.h"

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <tuple>
#include "platform/files_placed_ahead.h"
#include "platform/strings.h"

namespace mm {
namespace {

namespace fs = std::filesystem;

// A call interrupted by a signal is made again. A short write drops only what was taken: of 100
// bytes with 60 written, the next call gets the last 40.
bool WriteAll(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) bytes.remove_prefix(written);
  }
  return true;
}

// Taking the byte as unsigned lets UTF-8 names through: as a signed char, 0xC3 would be negative
// and so below the space.
bool IsForbiddenInName(unsigned char byte) {
  constexpr unsigned char kDelete = 0x7F;
  return byte < ' ' || byte == kDelete || byte == '/' || byte == '\\';
}

struct StoredFile {
  fs::file_time_type written;
  fs::path path;
  uintmax_t bytes;
};

std::vector<StoredFile> FilesIn(const std::vector<fs::path>& folders) {
  std::vector<StoredFile> files;
  for (const fs::path& folder : folders) {
    std::error_code error;
    // A folder that is missing adds nothing, and an error on the way ends the scan of that folder
    // alone.
    for (auto each = fs::recursive_directory_iterator(folder, error);
         !error && each != fs::recursive_directory_iterator(); each.increment(error)) {
      std::error_code unreadable;
      if (!each->is_regular_file(unreadable) || IsPlacedAhead(each->path())) continue;
      const auto written = each->last_write_time(unreadable);
      const auto bytes = each->file_size(unreadable);
      if (!unreadable) files.push_back({written, each->path(), bytes});
    }
  }
  return files;
}

uintmax_t TotalBytes(const std::vector<StoredFile>& files) {
  uintmax_t total = 0;
  for (const StoredFile& file : files) {
    total += file.bytes;
  }
  return total;
}

// Nothing for a file placed ahead of its answer: asked after the read, which can only have read
// such a file once it is on the list, as it goes on the list before it is moved into place.
std::optional<std::string> HiddenOr(const fs::path& path, std::string bytes) {
  if (IsPlacedAhead(path)) return std::nullopt;
  return bytes;
}

}  // namespace

uintmax_t FolderBytes(const std::vector<fs::path>& folders) { return TotalBytes(FilesIn(folders)); }

uintmax_t RemoveOldestFiles(const std::vector<fs::path>& folders, uintmax_t maxBytes) {
  std::vector<StoredFile> files = FilesIn(folders);
  uintmax_t total = TotalBytes(files);
  std::ranges::sort(files, {},
                    [](const StoredFile& file) { return std::tie(file.written, file.path); });
  for (const StoredFile& file : files) {
    if (total <= maxBytes) break;
    // A file that cannot be removed still counts, and the next oldest is tried. With files of 40,
    // 30 and 30 bytes, oldest first, and a limit of 50, the first two go and 30 is returned.
    if (RemoveFile(file.path)) total -= file.bytes;
  }
  return total;
}

std::optional<std::string> ReadFile(const fs::path& path) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  std::ifstream file(path, std::ios::binary);
  // An empty file gives an empty string; one that shrank after its size was taken fails the read
  // and gives nothing.
  if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return HiddenOr(path, std::move(bytes));
}

std::optional<std::string> ReadFileStart(const fs::path& path, size_t bytes) {
  std::error_code error;
  const auto size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string start(std::min<std::uintmax_t>(size, bytes), '\0');
  std::ifstream file(path, std::ios::binary);
  if (!file.read(start.data(), std::ssize(start))) return std::nullopt;
  return HiddenOr(path, std::move(start));
}

bool FileExists(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error) && !IsPlacedAhead(path);
}

bool RemoveFile(const fs::path& path) { return unlink(path.c_str()) == 0; }

std::optional<FileNames> NamesIn(const fs::path& folder) {
  FileNames names;
  std::error_code error;
  for (auto each = fs::directory_iterator(folder, error);
       !error && each != fs::directory_iterator(); each.increment(error)) {
    names.insert(each->path().filename().string());
  }
  if (error) return std::nullopt;
  return names;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  // Written beside its target, so that the rename stays within one file system.
  const std::optional<fs::path> temporary = WriteTemporaryFile(path.parent_path(), bytes);
  if (!temporary) return false;
  if (std::rename(temporary->c_str(), path.c_str()) == 0) return true;
  RemoveFile(*temporary);
  return false;
}

std::optional<fs::path> WriteTemporaryFile(const fs::path& folder, std::string_view bytes) {
  std::error_code error;
  fs::create_directories(folder, error);
  std::string temporary = folder / ".partial-XXXXXX";
  const int descriptor = mkstemp(temporary.data());
  if (descriptor < 0) return std::nullopt;
  const bool written = WriteAll(descriptor, bytes);
  // Closing comes first in the test, so that the descriptor is released even after a failed write;
  // an error reported only on closing discards the file too.
  if (close(descriptor) == 0 && written) return temporary;
  RemoveFile(temporary);
  return std::nullopt;
}

bool MoveFileInto(const fs::path& file, const fs::path& path) {
  // The folders are looked for only when the rename finds one missing, as they nearly always exist.
  if (std::rename(file.c_str(), path.c_str()) == 0) return true;
  // A missing `file` gives this error as well; the folders are then made and the second rename
  // fails.
  if (errno != ENOENT) return false;
  std::error_code error;
  fs::create_directories(path.parent_path(), error);
  return std::rename(file.c_str(), path.c_str()) == 0;
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         std::ranges::none_of(name, IsForbiddenInName);
}

bool IsPlainRelativePath(std::string_view path) {
  return std::ranges::all_of(Split(path, '/'), IsPlainFileName);
}

}  // namespace mm
