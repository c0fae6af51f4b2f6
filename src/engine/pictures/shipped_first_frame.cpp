#include "engine/pictures/shipped_first_frame.h"

#include <fmt/format.h>

#include "platform/asset_store.h"

namespace mm {

std::vector<RasterRequest> ShippedFirstFrameAsked(const AssetStore& assets, float pixelsPerUnit) {
  const std::optional<std::string> list = assets.Read(ShippedFirstFrameFile(pixelsPerUnit));
  return list ? ParseRasterList(*list) : std::vector<RasterRequest>{};
}

// The shortest form that reads back as the same number, so that a scale has one name.
std::string ShippedFirstFrameFile(float pixelsPerUnit) {
  return fmt::format("data/first_frame_pictures/{}.list", pixelsPerUnit);
}

}  // namespace mm
