#include "social/profile/base_profile.h"

#include "home/widgets/badge_with_flag.h"
#include "kit/kit.h"
#include "social/friends/social_user.h"

namespace mm {

void BaseProfile::SetProfileData(const SocialUser& user) {
  Stretch();
  DestroyChildren();
  Node& window = kit::Fill(*this);
  auto& popup =
      kit::Popup(window, {.title = "Profile", .onClose = [this, &window] { Close(window); }});
  auto& badge = popup.Add<BadgeWithFlag>();
  badge.SetBadgeData(user);
  badge.SetIgnoresInput(true);
  kit::Label(popup, user.name, kit::InkText(), {.width = popup.InnerWidth()});
}

Task<> BaseProfile::Close(Ref<Node> window) {
  co_await kit::PopOut(*window);
  SetActive(false);
  Closed.Raise();
}

}  // namespace mm
