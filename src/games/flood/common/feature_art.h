#pragma once

#include <string>
#include <string_view>

#include "games/flood/model/tile_library.h"

namespace mm::flood {

// Gives a colour of the tile library the pictures that the features draw in it: its portal, the
// four painters and their paint frames. Colours that have no art of their own keep none.
void AddFeatureArt(TileBundleData& entry);

// The baked sound that plays for a feature sound's name, such as "OpenLock"; empty for a name
// that no feature plays.
std::string FeatureSoundPath(std::string_view name);

}  // namespace mm::flood
