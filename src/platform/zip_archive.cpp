/*
 * Reads a zip archive from memory into a map of files, and writes such a map back to bytes,
 * through libzip. ReadZip opens a borrowed buffer and unpacks one entry after another, and a
 * single bad entry refuses the whole archive. WriteZip grows an archive over an empty buffer
 * source, closes it and reads the result out of that same source. Owning pointers free each handle
 * on early returns and exceptions, so a handle must be released wherever libzip takes it over.
 */
#include "platform/zip_archive.h"

#include <memory>
#include <stdexcept>

#include "platform/files.h"
#include "platform/zip_library.h"

namespace mm {
namespace {

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using Entry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

constexpr size_t kChunkBytes = 16384;
// Stamped on every entry in place of the time of writing: 2020-01-01.
constexpr time_t kEntryTime = 1'577'880'000;

// The zero tells libzip not to free the data: the source only borrows the bytes, which must
// outlive it.
Source BufferSource(std::string_view bytes) {
  return {OpenedOnce<ZipLibrary>().sourceBufferCreate(bytes.data(), bytes.size(), 0, nullptr),
          OpenedOnce<ZipLibrary>().sourceFree};
}

// The archive takes a reference of its own, so the source outlives it.
Archive Open(const Source& source, int flags) {
  zip_t* archive =
      source ? OpenedOnce<ZipLibrary>().openFromSource(source.get(), flags, nullptr) : nullptr;
  // A successful open hands the caller's reference to the archive, so one more is taken for
  // `source`. A failed open takes nothing, and adding one there would leak.
  if (archive) OpenedOnce<ZipLibrary>().sourceKeep(source.get());
  return {archive, OpenedOnce<ZipLibrary>().discard};
}

// Counts the bytes that really come out, since the declared size can lie. Reading to the end is
// also what verifies the checksum.
std::optional<std::string> Unpack(zip_t* archive, zip_uint64_t index, size_t limit) {
  const Entry entry(OpenedOnce<ZipLibrary>().fopenIndex(archive, index, 0),
                    OpenedOnce<ZipLibrary>().fclose);
  if (!entry) return std::nullopt;
  std::string bytes;
  char chunk[kChunkBytes];
  while (const zip_int64_t count =
             OpenedOnce<ZipLibrary>().fread(entry.get(), chunk, sizeof chunk)) {
    // Checked before appending, so `bytes` never grows past the limit. With a limit of 20000, a
    // chunk of 16384 and then one of 3616 pass; one more byte fails.
    if (count < 0 || bytes.size() + count > limit) return std::nullopt;
    bytes.append(chunk, count);
  }
  return bytes;
}

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("Cannot write the zip archive");
}

void AddEntry(zip_t* archive, const std::string& path, std::string_view bytes) {
  Source content = BufferSource(bytes);
  const zip_int64_t index =
      OpenedOnce<ZipLibrary>().fileAdd(archive, path.c_str(), content.get(), ZIP_FL_ENC_UTF_8);
  Require(index >= 0);
  // From a successful add on, the archive frees the source; keeping it here as well would free it
  // twice. A failed add throws above, while `content` still owns it.
  content.release();
  Require(OpenedOnce<ZipLibrary>().fileSetMtime(archive, index, kEntryTime, 0) == 0);
}

std::string ReadSource(const Source& source) {
  Require(OpenedOnce<ZipLibrary>().sourceOpen(source.get()) == 0);
  std::string bytes;
  char chunk[kChunkBytes];
  while (const zip_int64_t count =
             OpenedOnce<ZipLibrary>().sourceRead(source.get(), chunk, sizeof chunk)) {
    Require(count > 0);
    bytes.append(chunk, count);
  }
  OpenedOnce<ZipLibrary>().sourceClose(source.get());
  return bytes;
}

}  // namespace

std::optional<FileMap> ReadZip(std::string_view bytes, ZipLimits limits) {
  if (bytes.empty()) return std::nullopt;
  const Source source = BufferSource(bytes);
  const Archive archive = Open(source, ZIP_RDONLY | ZIP_CHECKCONS);
  if (!archive) return std::nullopt;
  const size_t count = OpenedOnce<ZipLibrary>().getNumEntries(archive.get(), 0);
  if (count > limits.files) return std::nullopt;

  FileMap files;
  // One budget for all files: with 100 bytes allowed, a first file of 60 leaves 40 for the rest.
  // Unpack returns no more than `room`, so the subtraction cannot wrap.
  size_t room = limits.unpackedBytes;
  for (size_t index = 0; index < count; ++index) {
    const char* name = OpenedOnce<ZipLibrary>().getName(archive.get(), index, 0);
    const std::string path = name ? name : "";
    if (path.ends_with('/')) continue;
    if (!IsPlainRelativePath(path)) return std::nullopt;
    std::optional<std::string> content = Unpack(archive.get(), index, room);
    if (!content) return std::nullopt;
    room -= content->size();
    files[path] = std::move(*content);
  }
  return files;
}

std::string WriteZip(const FileMap& files) {
  // libzip writes no archive when there are no entries, so an empty map is refused up front.
  Require(!files.empty());
  const Source buffer = BufferSource({});
  Archive archive = Open(buffer, ZIP_TRUNCATE);
  Require(archive != nullptr);
  // AddEntry only lends the bytes to libzip, which reads them at close, so `files` must stay
  // unchanged until then. The map's sorted order fixes the order of the entries.
  for (const auto& [path, bytes] : files) {
    AddEntry(archive.get(), path, bytes);
  }
  Require(OpenedOnce<ZipLibrary>().close(archive.get()) == 0);
  // A successful close has already freed the archive, so the discard must not run. After a failed
  // one, the throw above leaves it to the discard.
  archive.release();
  return ReadSource(buffer);
}

}  // namespace mm
