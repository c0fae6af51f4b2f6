#include "engine/pictures/shipped_first_frame.h"

#include <fmt/format.h>

#include "platform/asset_store.h"

namespace mm {

namespace {

constexpr char kFolder[] = "data/first_frame_pictures";

}  // namespace

std::vector<RasterRequest> ShippedFirstFrameAsked(const AssetStore& assets, float pixelsPerUnit) {
  const std::optional<std::string> list = assets.Read(ShippedFirstFrameFile(pixelsPerUnit));
  return list ? ParseRasterList(*list) : std::vector<RasterRequest>{};
}

// The shortest form that reads back as the same number, so that a scale has one name.
std::string ShippedFirstFrameFile(float pixelsPerUnit) {
  return fmt::format("{}/{}.list", kFolder, pixelsPerUnit);
}

std::string ShippedFirstFrameGlyphs(const AssetStore& assets, float pixelsPerUnit) {
  return assets.Read(ShippedFirstFrameGlyphsFile(pixelsPerUnit)).value_or("");
}

std::string ShippedFirstFrameGlyphsFile(float pixelsPerUnit) {
  return fmt::format("{}/{}.glyphs.list", kFolder, pixelsPerUnit);
}

}  // namespace mm
