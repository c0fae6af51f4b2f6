#pragma once

#include <cstdint>
#include <filesystem>

namespace mm::tile_match {

// The bot plays one tile-match level, with its choices drawn from `seed`, in an app of its own;
// true when it wins.
bool PlayTrial(int level, uint64_t seed, const std::filesystem::path& shippedDir = {});

}  // namespace mm::tile_match
