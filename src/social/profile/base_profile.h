#pragma once

#include "core/settings/social_user.h"
#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

class BadgeWithFlag;
class Image;
class Text;
namespace kit {
class PopupBody;
}

// Another player's profile on the main scene's front canvas.
class BaseProfile : public Node {
 public:
  static constexpr size_t kLongestName = 14;

  virtual void SetProfileData(const SocialUser& socialUser);
  void SetGlobalRank(int rank);
  void CloseProfile();
  const SocialUser& ShownUser() const { return _socialUser; }

  Event<> Closed;

 protected:
  void Build() override;
  // The popup's own rows, under the common ones.
  virtual void BuildBody(kit::PopupBody& popup) = 0;
  virtual void OnCloseClicked() { CloseProfile(); }

  Ref<kit::PopupBody> _popup;
  Ref<Node> _giftSendTransform;

  void OnEnable() override;

 private:
  Ref<Node> openedDC, lockedDC, onlineDot, playerNameHbox;
  Ref<Text> dcAmount, playerName, level, globalRank;
  Ref<BadgeWithFlag> badge;
  Ref<Image> circle;
  SocialUser _socialUser;
};

}  // namespace mm
