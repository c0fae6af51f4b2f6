#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace mm {

class Image;

// Gives themed sprites to images. There is nothing to release: the picture library frees a sprite
// once no image shows it.
struct AddressableService {
  // A sprite that does not exist is logged and leaves the image as it was.
  static void LoadAndSetSpriteAssetAsync(const std::string& sprite, Image& image);
  // Entries without an image are skipped.
  static void LoadAndSetSpriteAssetsAsync(
      const std::vector<std::pair<std::string, Ref<Image>>>& sprites);
};

}  // namespace mm
