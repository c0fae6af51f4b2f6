/*
 * Sets sprites within the call itself, despite the names, and only after the picture library has
 * confirmed each one.
 */
#include "core/content/addressable_service.h"

#include "engine/draw/image.h"
#include "platform/log.h"

namespace mm {

void AddressableService::LoadAndSetSpriteAssetAsync(const std::string& sprite, Image& image) {
  if (image.Pictures().Require(sprite)) {
    image.SetSprite(sprite);
  } else {
    image.Console().Error("Error during asset loading");
  }
}

void AddressableService::LoadAndSetSpriteAssetsAsync(
    const std::vector<std::pair<std::string, Ref<Image>>>& sprites) {
  for (const auto& [sprite, image] : sprites) {
    // A sprite that fails doesn't stop the ones after it.
    if (image) LoadAndSetSpriteAssetAsync(sprite, *image);
  }
}

}  // namespace mm
