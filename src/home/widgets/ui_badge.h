#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mm {

class Image;

// A player's picture in the ring of their rank, 190 across. Scale it for other sizes.
class UIBadge : public Node {
 public:
  static constexpr float kDiameter = 190;
  static constexpr int kBadgeCount = 10;

  // An id outside 1 to `kBadgeCount` shows the nearest badge.
  virtual UIBadge& SetBadgeData(int badgeId);
  void SetMyPlayerProfilePic();
  void SetFriendProfilePic(bool showAvatar, const std::string& avatarUrl);
  int BadgeId() const { return _badgeId; }

 protected:
  void Build() override;
  // The player has a picture of their own, from Facebook or uploaded.
  bool HasOwnPicture() const;

  Ref<Image> badgeImage, profilePic;

 private:
  int _badgeId = 1;
};

}  // namespace mm
