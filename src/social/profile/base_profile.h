#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

struct SocialUser;

// Another player's profile; so far only their badge and name.
class BaseProfile : public Node {
 public:
  void SetProfileData(const SocialUser& user);

  Event<> Closed;

 private:
  Task<> Close(Ref<Node> window);
};

class FriendProfile : public BaseProfile {};

class NonFriendProfile : public BaseProfile {};

}  // namespace mm
