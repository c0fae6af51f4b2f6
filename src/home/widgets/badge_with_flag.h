#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/draw/picture_library.h"
#include "home/widgets/ui_badge.h"

namespace mm {

struct SocialUser;
struct Userdata;

// A badge with the player's country; a tap opens their profile.
class BadgeWithFlag : public UIBadge {
 public:
  // The picture that a country code stands for, if it can be one; empty otherwise.
  static Sprite FlagPath(const std::string& countryIso);

  using UIBadge::SetBadgeData;
  void SetBadgeData(const SocialUser& user);
  void SetBadgeData(const Userdata& player);
  void SetFlag(const std::string& countryIso);
  void OpenProfile();

  Event<> ProfileOpened;

 private:
  void Build() override;

  Ref<Image> _flagImage, _flagCircleImage;
  std::shared_ptr<SocialUser> _socialUser;
};

}  // namespace mm
