/*
 * Builds a round portrait inside a rank ring and chooses which picture it shows. Build must run
 * before the setters, since they write to the images it makes. A local sprite fills the portrait,
 * and a downloaded picture is then requested for the same image.
 */
#include "home/widgets/ui_badge.h"

#include <algorithm>

#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "kit/kit.h"
#include "meta/vip_board/leaderboard/avatar_address.h"
#include "platform/preferences.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kPictureDiameter = 150;
constexpr int kFriendAvatarCount = 8;

}  // namespace

Sprite FriendAvatar(const Object& context, int userId) {
  // The stored id is text, so it is parsed before it is compared.
  const bool isMe = ParseInt(context.Get<DataManager>().UserData().user_id) == userId;
  if (userId <= 0 || isMe) return UIBadge::kDefaultAvatar;
  // Ids count from 1, hence the shift on both sides of the remainder: 8 gives avatar 8 and 9 gives
  // avatar 1. The check above keeps zero and negative ids out, whose remainder would fall outside
  // 1 to 8.
  return "Badges/friend_avatar_" + std::to_string((userId - 1) % kFriendAvatarCount + 1);
}

void UIBadge::Build() {
  SetSize(Vec2(kDiameter));
  Node& window = kit::Group(*this, {.width = kPictureDiameter, .height = kPictureDiameter});
  // A corner radius of half the window's side turns the square into a circle.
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
  // Without a picture of their own or an address, the portrait stays as it was.
  if (HasOwnPicture() && !url.empty()) Get<AssetDownloader>().SetImageFromUrl(url, *profilePic);
}

void UIBadge::SetFriendProfilePic(bool showAvatar, const std::string& avatarUrl, Sprite standIn) {
  profilePic->SetSprite(std::move(standIn));
  // The address comes from the server: nothing but a web picture is fetched.
  if (showAvatar && IsWebAddress(avatarUrl)) {
    Get<AssetDownloader>().SetImageFromUrl(avatarUrl, *profilePic);
  }
}

}  // namespace mm
