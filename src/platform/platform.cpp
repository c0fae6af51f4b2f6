/*
 * Settles the folders of a run, then builds the services that depend on them. The requested
 * options pass through WithFolders, which fills the gaps and makes the paths absolute, and the
 * members are built from that settled copy. The device id is read from the data folder, or drawn
 * and stored there on a first run.
 */
#include "platform/platform.h"

#include <fmt/format.h>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include "platform/download_cache.h"
#include "platform/files.h"
#include "platform/transports.h"

namespace mm {
namespace {

namespace fs = std::filesystem;

// The error code keeps this from throwing: a path that cannot be examined counts as no folder.
bool IsFolder(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

fs::path RequireFolder(const fs::path& folder, const std::string& role) {
  if (!IsFolder(folder))
    throw std::runtime_error("Cannot find the " + role + " folder " + folder.string());
  return fs::absolute(folder);
}

PlatformOptions WithFolders(PlatformOptions options) {
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  if (options.assetsDir.empty()) options.assetsDir = FindAssetsDir();
  // Not checked for existence, since the preferences make this folder when they open.
  options.dataDir = fs::absolute(options.dataDir);
  options.assetsDir = RequireFolder(options.assetsDir, "assets");
  if (!options.shippedDir.empty())
    options.shippedDir = RequireFolder(options.shippedDir, "shipped data");
  return options;
}

std::string LoadDeviceId(const PlatformOptions& options, const Logger& log) {
  const fs::path file = options.dataDir / "device_id";
  if (std::string id = ReadFile(file).value_or(""); !id.empty()) return id;
  // A generator of its own, so that a first run draws the same numbers as any other.
  const std::string id = Random(options.seed ? std::optional(~*options.seed) : std::nullopt).Uuid();
  // Only the analytics name the device, so a new player on a full disk plays on with an id of
  // this run's own, and a later start stores one.
  if (!WriteFileAtomically(file, id)) {
    log.Warning(fmt::format("Cannot write {}: {}", file.string(), std::strerror(errno)));
  }
  return id;
}

fs::path EnvironmentPath(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

// Members are initialised in the order the header declares them, so prefs has made and locked the
// data folder before LoadDeviceId reads or writes in it.
Platform::Platform(PlatformOptions requested)
    : options(WithFolders(std::move(requested))),
      prefs(options.dataDir, log, [folder = options.dataDir] { FreeDownloads(folder); }),
      clock(options.now),
      random(options.seed),
      assets(options.assetsDir, options.shippedDir),
      device(DeviceInfo::Detect(LoadDeviceId(options, log))),
      transport(std::make_unique<OfflineTransport>()) {}

Platform::~Platform() = default;

fs::path DefaultDataDir() {
  // An unset variable gives an empty path, which is not absolute, so it falls through to HOME just
  // as a relative value does.
  if (const fs::path data = EnvironmentPath("XDG_DATA_HOME"); data.is_absolute())
    return data / "merrymaze";
  const fs::path home = EnvironmentPath("HOME");
  if (home.empty()) throw std::runtime_error("HOME is not set: name a data folder with --data-dir");
  return home / ".local/share/merrymaze";
}

fs::path FindAssetsDir() {
  std::error_code error;
  const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
  // For /opt/m/bin/app this tries /opt/m/bin/assets, then gives /opt/m/share/merrymaze unchecked;
  // WithFolders checks the result.
  return IsFolder(programs / "assets") ? programs / "assets"
                                       : programs.parent_path() / "share/merrymaze";
}

}  // namespace mm
