#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/pictures/bitmap.h"

namespace mm {

class Image;

// Picks a picture from the device's gallery, cuts the square out of its middle, shows it, sends
// it to the backend, and keeps it as the player's avatar once the player accepts it.
class ImagePicker : public Object {
 public:
  // The API base followed by "/users/uploadimage".
  std::string upload_url;
  // The last picture picked and cut, until the next pick.
  Bitmap user_avatar;
  bool accept_selection = false;

  // Shows the picture in `image`; with `upload`, sends it at once, before the player accepts it.
  void SelectFromGallery(Ref<Image> image, bool upload);
  // Stores the last picture picked as the player's avatar.
  void AcceptImageSelection();

 protected:
  void OnCreate() override;

 private:
  void OnPicked(const std::optional<std::string>& path, Ref<Image> image, bool upload);
  std::optional<Bitmap> LoadPicture(const std::string& path) const;
  // The picture as a file that a sprite can name, until the app starts again.
  std::string ShownFile();
  void Upload();
  void OnUploadAnswer(const std::string& answer);

  int _picks = 0;
};

}  // namespace mm
