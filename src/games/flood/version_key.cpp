/*
 * Reads the flood game's data file and picks the version to play, scene-authored on an exact match
 * alone.
 */
#include "games/flood/version_key.h"

#include <string>

#include "platform/asset_store.h"
#include "platform/json.h"

namespace mm::flood {
namespace {

constexpr std::string_view kSceneAuthored = "scene_authored";

struct VersionFile {
  std::string version;

  void Fields(JsonFields& f) { f("version", version); }
};

}  // namespace

FloodVersion ReadFloodVersion(const AssetStore& assets) {
  const std::optional<std::string> text = assets.Read(std::string(kVersionFile));
  // `file` is empty after a failed read as well, so it is tested below before its version is read.
  const std::optional<VersionFile> file = text ? FromJson<VersionFile>(*text) : std::nullopt;
  return file && file->version == kSceneAuthored ? FloodVersion::SceneAuthored
                                                 : FloodVersion::FeatureBased;
}

}  // namespace mm::flood
