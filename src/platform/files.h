#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace mm {

// None of these finds, reads, counts or removes a file placed ahead of its answer
// (`FilePlacedAhead`).
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// At most its first `bytes` bytes.
std::optional<std::string> ReadFileStart(const std::filesystem::path& path, size_t bytes);
bool FileExists(const std::filesystem::path& path);
bool RemoveFile(const std::filesystem::path& path);
// Writes a temporary file and renames it, so the file is whole or absent. Makes missing folders.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// The first half of that: a new file of its own name in `folder`, which it makes if missing, or
// nothing when it could not be written whole.
std::optional<std::filesystem::path> WriteTemporaryFile(const std::filesystem::path& folder,
                                                        std::string_view bytes);
// The second: renames `file` to `path`, over any file there, making the missing folders. The two
// must be on one file system.
bool MoveFileInto(const std::filesystem::path& file, const std::filesystem::path& path);

// Names that a name given as text is looked for among without copying it.
using FileNames = std::set<std::string, std::less<>>;
// The names of what `folder` holds, files or not, or nothing where it could not be read whole.
std::optional<FileNames> NamesIn(const std::filesystem::path& folder);

// The bytes of the files in the folders and below.
uintmax_t FolderBytes(const std::vector<std::filesystem::path>& folders);
// Removes the files written longest ago until the folders hold at most `maxBytes` together, and
// returns what they hold then.
uintmax_t RemoveOldestFiles(const std::vector<std::filesystem::path>& folders, uintmax_t maxBytes);

// Whether a name from outside is safe to use inside a folder: it is not empty, "." or "..", and has
// no slash, backslash or control character.
bool IsPlainFileName(std::string_view name);
// Plain file names joined by single slashes.
bool IsPlainRelativePath(std::string_view path);

}  // namespace mm
