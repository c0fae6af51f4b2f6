#pragma once

#include <string>

#include "engine/draw/image.h"
#include "engine/scene/node.h"

namespace mm {

// The portrait of another player with no picture of their own: one of the game's own, the same
// one for the same player, so that two players in a row or a battle are told apart. The player on
// this device keeps the default one.
Sprite FriendAvatar(const Object& context, int userId);

// A player's picture in the ring of their rank, 190 across. Scale it for other sizes.
class UIBadge : public Node {
 public:
  static constexpr float kDiameter = 190;
  static constexpr int kBadgeCount = 10;
  // The portrait of the player on this device while they have none of their own.
  static constexpr const char* kDefaultAvatar = "Badges/default_avatar";

  // An id outside 1 to `kBadgeCount` shows the nearest badge.
  virtual UIBadge& SetBadgeData(int badgeId);
  void SetMyPlayerProfilePic();
  // Shows `standIn` until the player's own picture arrives, or in its place if they show none.
  void SetFriendProfilePic(bool showAvatar, const std::string& avatarUrl, Sprite standIn);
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
