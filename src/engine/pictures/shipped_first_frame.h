#pragma once

#include <string>
#include <vector>

#include "engine/pictures/raster_cache.h"

namespace mm {

class AssetStore;

// The rasters that a first launch's first frame asks for on a canvas of `pixelsPerUnit` pixels
// per unit, shipped with the game, since a run that has kept no list of its own has nothing else
// to tell it what to make while its window opens. A size step is of pixels, so a list holds for
// one scale of the canvas; empty for a scale that none was shipped for.
std::vector<RasterRequest> ShippedFirstFrameAsked(const AssetStore& assets, float pixelsPerUnit);

// Where that list lies among the assets, such as "data/first_frame_pictures/0.5.list".
std::string ShippedFirstFrameFile(float pixelsPerUnit);

// The characters that the same frame asks for, shipped beside its rasters, in the glyph library's
// form; empty for a scale that none was shipped for. Their sizes are of pixels too.
std::string ShippedFirstFrameGlyphs(const AssetStore& assets, float pixelsPerUnit);
// Such as "data/first_frame_pictures/0.5.glyphs.list".
std::string ShippedFirstFrameGlyphsFile(float pixelsPerUnit);

}  // namespace mm
