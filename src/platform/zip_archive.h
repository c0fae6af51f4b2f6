#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace mm {

// The bytes of each file by its relative path.
using FileMap = std::map<std::string, std::string>;

struct ZipLimits {
  size_t files = 4096;
  size_t unpackedBytes = size_t{128} << 20;
};

// Nothing when the archive is damaged, names a path outside itself or exceeds the limits.
std::optional<FileMap> ReadZip(std::string_view bytes, ZipLimits limits = {});
// The same files always give the same bytes. Throws std::runtime_error on failure.
std::string WriteZip(const FileMap& files);

}  // namespace mm
