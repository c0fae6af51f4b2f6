#pragma once

#include <string>

#include "games/flood/version_key.h"
#include "tools/drive/harness.h"

namespace mm::flood::scene_authored {

// The app as shipped with the flood game's data file picking this version.
inline HarnessOptions ThisVersion(HarnessOptions options = {}) {
  options.prepare = [prepare = std::move(options.prepare)](Platform& platform) {
    platform.assets.Mount("version",
                          {{std::string(kVersionFile), R"({"version": "scene_authored"})"}});
    if (prepare) prepare(platform);
  };
  return options;
}

}  // namespace mm::flood::scene_authored
