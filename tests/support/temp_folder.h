/*
 * Makes a randomly named folder under the system's temporary directory on construction and removes
 * it, with all that it holds, on destruction.
 */
#pragma once

#include <filesystem>
#include <string>
#include "platform/random.h"

namespace mm {

// An empty folder that is removed with this object.
class TempFolder {
 public:
  TempFolder() { std::filesystem::create_directory(_path); }
  // A copy would remove the folder while the first object still uses it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(_path); }

  const std::filesystem::path& Path() const { return _path; }
  std::filesystem::path operator/(const std::string& name) const { return _path / name; }

 private:
  std::filesystem::path _path =
      std::filesystem::temp_directory_path() / ("merrymaze-" + SecureToken());
};

}  // namespace mm
