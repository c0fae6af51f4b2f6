#pragma once

#include "engine/core/event.h"
#include "home/main_scene/tab_screen.h"

namespace mm {

/// The friends tab; so far only its header.
class FriendsZoneScreenManager : public TabScreen {
 public:
  FriendsZoneScreenManager() : TabScreen("Friends", "home/tab_friends") {}

  void ShowIntroMessage() {}

  /// With the number of notifications.
  Event<int> FeedUpdated;
};

}  // namespace mm
