#pragma once

#include <string_view>

namespace mm {
class AssetStore;
}

namespace mm::flood {

// The two versions of the flood-colour game share its id and its scene; the game's data file
// picks one.
enum class FloodVersion { FeatureBased, SceneAuthored };

// The file `{"version": "feature_based"}` or `{"version": "scene_authored"}`. Without the file,
// the key or a known value, the feature-based version plays.
inline constexpr std::string_view kVersionFile = "data/levels/flood/game.json";
// That file as it picks the scene-authored version.
inline constexpr std::string_view kSceneAuthoredVersionFile = R"({"version": "scene_authored"})";

FloodVersion ReadFloodVersion(const AssetStore& assets);

}  // namespace mm::flood
