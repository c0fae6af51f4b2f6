#pragma once

#include "engine/core/event.h"
#include "home/main_scene/tab_screen.h"

namespace mm {

// The friends tab; so far it only announces itself.
class FriendsZoneScreenManager : public TabScreen {
 public:
  FriendsZoneScreenManager()
      : TabScreen("Friends", "Swap gifts with your friends and challenge them to a game.") {}

  void ShowIntroMessage() {}

  // With the number of notifications.
  Event<int> FeedUpdated;

 private:
  void BuildIllustration(Node& stage) override;
};

}  // namespace mm
