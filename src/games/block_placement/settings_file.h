#pragma once

namespace mm::block_placement::Orvane {

// The game's settings: the 9×9 mode's switches and the advanced shapes.
inline constexpr const char* kSettingsFile = "data/levels/block_placement/settings.json";

}  // namespace mm::block_placement::Orvane
