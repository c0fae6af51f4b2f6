/*
 * Turns a picture from the gallery into a square avatar held in `user_avatar`, which the later
 * steps share. SelectFromGallery asks for a file; OnPicked loads, shrinks and crops it, then shows
 * it through a PNG file and posts it to the backend, each only if the caller asked for it. The
 * answer to an upload is the picture's address, which goes to the downloader. AcceptImageSelection
 * stands apart from this chain: it saves whatever `user_avatar` holds at that moment, so it
 * belongs after a successful pick.
 */
#include "account/profile/image_picker.h"

#include <fmt/format.h>

#include "account/profile/picture_rules.h"
#include "core/backend/request_header.h"
#include "core/backend/rest_client.h"
#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "engine/draw/image.h"
#include "meta/events/leaderboard/leaderboard.h"
#include "platform/files.h"
#include "platform/json.h"
#include "platform/platform.h"
#include "platform/sdk/gallery_sdk.h"

namespace mm {
namespace {

constexpr char kUploadPath[] = "/users/uploadimage";
constexpr char kPickerTitle[] = "Select an image";
constexpr char kPickerType[] = "image/*";
constexpr char kAvatarName[] = "avatar_image";
// Picked pictures are shown from here; the cache empties the folder at every start.
constexpr char kShownFolder[] = "uncached_images";

std::string_view PermissionName(GalleryPermission permission) {
  switch (permission) {
    case GalleryPermission::Denied:
      return "Denied";
    case GalleryPermission::Granted:
      return "Granted";
    case GalleryPermission::ShouldAsk:
      return "ShouldAsk";
  }
  return "Unknown";
}

}  // namespace

void ImagePicker::OnCreate() { upload_url = Get<RestClient>().getBaseUrl() + kUploadPath; }

void ImagePicker::SelectFromGallery(Ref<Image> image, bool upload) {
  GallerySdk& gallery = Get<GallerySdk>();
  // Opening the settings does not end the call: the pick request below goes out in this case too.
  if (gallery.CheckReadPermission() == GalleryPermission::Denied) gallery.OpenAppSettings();
  const Callback<std::optional<std::string>> picked(
      this, [this, image, upload](const std::optional<std::string>& path) {
        OnPicked(path, image, upload);
      });
  const GalleryPermission permission =
      gallery.PickImage(kPickerTitle, kPickerType, [picked](auto path) { picked(path); });
  WexaLogger::Log(*this, fmt::format("Permission result: {}", PermissionName(permission)));
}

// A missing path or a picture that does not load returns before `user_avatar` is assigned, so the
// previous pick stays in place.
void ImagePicker::OnPicked(const std::optional<std::string>& path, Ref<Image> image, bool upload) {
  WexaLogger::Log(*this, "Image path: " + path.value_or(""));
  if (!path) return;
  std::optional<Bitmap> picture = LoadPicture(*path);
  if (!picture) {
    WexaLogger::Log(*this, "Couldn't load texture from " + *path);
    return;
  }
  user_avatar = CentredSquare(*picture);
  if (image) image->SetSprite(ShownFile());
  if (upload) Upload();
}

std::optional<Bitmap> ImagePicker::LoadPicture(const std::string& path) const {
  if (IsRefusedPictureFile(path)) return std::nullopt;
  Bitmap picture = Bitmap::Decode(ReadFile(path).value_or(""));
  if (picture.IsEmpty()) return std::nullopt;
  // Shrinking comes before the crop in OnPicked, so the square can end up smaller than the limit:
  // 4000 by 3000 becomes 1024 by 768, and then 768 by 768.
  return FitWithin(picture, kLargestPickedSide);
}

std::string ImagePicker::ShownFile() {
  // The counter gives each call its own name, picked_avatar_1.png and then picked_avatar_2.png, so
  // a new pick does not overwrite the file that an earlier sprite names.
  const auto file =
      System().options.dataDir / kShownFolder / fmt::format("picked_avatar_{}.png", ++_picks);
  Get<AssetDownloader>().SaveFile(file, user_avatar.EncodePng());
  return file.string();
}

void ImagePicker::Upload() {
  std::vector<MultipartSection> form{{.name = "avatar_file",
                                      .data = user_avatar.EncodePng(),
                                      .fileName = "new_avatar",
                                      .contentType = "image/png"}};
  Get<RestClient>().PostForm(
      upload_url, std::move(form),
      Callback<std::string>(this, [this](const std::string& answer) { OnUploadAnswer(answer); }),
      {UserToken::Get(*this)});
}

void ImagePicker::OnUploadAnswer(const std::string& answer) {
  // The client's two failure values are sorted out first; anything else must parse as a JSON
  // string or it is dropped.
  if (answer == RestClient::kNoAnswer || answer == RestClient::kErrorStatus) return;
  const std::optional<std::string> address = FromJson<std::string>(answer);
  if (!address) return;
  // The cache names the file by a digest of the address, and only web addresses are fetched.
  Get<AssetDownloader>().requestImage(*address, {}, true);
}

void ImagePicker::AcceptImageSelection() {
  DataManager& data = Get<DataManager>();
  // The avatar is stored under the name that the save returns, so the save has to come first.
  const std::string name =
      Get<AssetDownloader>().SaveTextureToDevice(user_avatar.EncodePng(), kAvatarName, "png");
  data.setAvatarImage(name);
  if (data.leaderboardInstance) data.leaderboardInstance->has_update = true;
}

}  // namespace mm
