/*
 * Adds a country flag and a tap target to the plain badge. The `SetBadgeData` overloads for users
 * remember whom the badge stands for, then set the badge, the avatar and the flag in that order.
 * `OpenProfile` relies on that remembered user and does nothing without one.
 */
#include "home/widgets/badge_with_flag.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "kit/kit.h"
#include "platform/strings.h"
#include "social/friends/friends_manager.h"

namespace mm {

Sprite BadgeWithFlag::FlagPath(const std::string& countryIso) {
  const std::string code = ToUpper(countryIso);
  // `all_of` is true for an empty string, so emptiness is checked separately below. "br" gives
  // "Flags/BR", while "b1" gives an empty sprite.
  const bool isLetters = std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; });
  return isLetters && !code.empty() ? "Flags/" + code : Sprite();
}

void BadgeWithFlag::Build() {
  UIBadge::Build();
  _flagCircleImage =
      kit::Picture(*this, "Badges/circle_no_progress_1", {.at = {64, -64}, .width = 78});
  _flagImage = kit::Picture(*_flagCircleImage, "Flags/unknown", {.at = {0, 1}, .width = 50});
  // Added last and stretched, so the tap target covers the whole badge.
  auto& button = Add<Button>();
  button.Stretch();
  button.OnClick([this] { OpenProfile(); });
}

void BadgeWithFlag::SetBadgeData(const SocialUser& user) {
  // Keeps a copy, so a later tap does not depend on the caller's object.
  _socialUser = std::make_shared<SocialUser>(user);
  SetBadgeData(user.badgeId);
  SetFriendProfilePic(user.showAvatar, user.avatarUrl, FriendAvatar(*this, user.userId));
  SetFlag(user.countryIso);
}

void BadgeWithFlag::SetBadgeData(const Userdata& player) {
  const Ref<FriendsManager> friends = Get<DataManager>().friendsManager;
  const auto userId = ParseInt(player.user_id);
  // Without a friends manager, a numeric id or a match among the friends there is no user to
  // remember, and a tap does nothing.
  const auto asFriend = friends && userId ? friends->GetFriendByUserId(*userId) : std::nullopt;
  _socialUser = asFriend ? std::make_shared<SocialUser>(*asFriend) : nullptr;
  SetBadgeData(player.badge_id);
  SetFriendProfilePic(HasOwnPicture(), player.avatar_url, kDefaultAvatar);
  SetFlag(player.country_iso);
}

void BadgeWithFlag::SetFlag(const std::string& countryIso) {
  const Sprite flag = FlagPath(countryIso);
  // Falls back to the unknown flag both for a malformed code and for a well-formed one that has no
  // picture.
  _flagImage->SetSprite(!flag.empty() && Pictures().Exists(flag) ? flag : "Flags/unknown");
  // Reads the current badge id, so the id must be set before the flag.
  _flagCircleImage->SetSprite("Badges/circle_no_progress_" + std::to_string(BadgeId()));
}

void BadgeWithFlag::OpenProfile() {
  if (!_socialUser) return;
  ProfileOpened.Raise();
  Find<MainSceneManager>()->OpenProfile(*_socialUser);
}

}  // namespace mm
