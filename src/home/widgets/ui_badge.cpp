#include "home/widgets/ui_badge.h"

#include <algorithm>

#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "kit/kit.h"
#include "platform/preferences.h"

namespace mm {
namespace {

constexpr const char* kDefaultAvatar = "Badges/default_avatar";
constexpr float kPictureDiameter = 150;

}  // namespace

void UIBadge::Build() {
  SetSize(Vec2(kDiameter));
  Node& window = kit::Group(*this, {.width = kPictureDiameter, .height = kPictureDiameter});
  window.ClipChildren(kPictureDiameter / 2);
  profilePic = kit::Picture(window, kDefaultAvatar);
  profilePic->SetFit(ImageFit::Cover);
  profilePic->Stretch();
  badgeImage = kit::Picture(*this, "Badges/badge_no_progress_1", {.width = kDiameter});
}

UIBadge& UIBadge::SetBadgeData(int badgeId) {
  _badgeId = std::clamp(badgeId, 1, kBadgeCount);
  badgeImage->SetSprite("Badges/badge_no_progress_" + std::to_string(_badgeId));
  return *this;
}

bool UIBadge::HasOwnPicture() const {
  return Get<DataManager>().UserData().fb_connected == 1 || Prefs().HasKey("updated_avatar");
}

void UIBadge::SetMyPlayerProfilePic() {
  const std::string& url = Get<DataManager>().UserData().avatar_url;
  if (HasOwnPicture() && !url.empty()) Get<AssetDownloader>().SetImageFromUrl(url, *profilePic);
}

void UIBadge::SetFriendProfilePic(bool showAvatar, const std::string& avatarUrl) {
  profilePic->SetSprite(kDefaultAvatar);
  if (showAvatar && !avatarUrl.empty()) {
    Get<AssetDownloader>().SetImageFromUrl(avatarUrl, *profilePic);
  }
}

}  // namespace mm
