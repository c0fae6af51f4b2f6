#pragma once

#include <functional>
#include <optional>
#include <string>

namespace mm {

enum class GalleryPermission { Denied, Granted, ShouldAsk };

// The device's picture gallery.
class GallerySdk {
 public:
  // Called with the picked file's path, or with nothing when the player cancels.
  using Picked = std::function<void(std::optional<std::string> path)>;

  virtual ~GallerySdk() = default;

  virtual GalleryPermission CheckReadPermission() const = 0;
  virtual void OpenAppSettings() = 0;
  virtual GalleryPermission PickImage(const std::string& title, const std::string& mimeType,
                                      Picked picked) = 0;
};

}  // namespace mm
