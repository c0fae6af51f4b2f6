#pragma once

#include "home/main_scene/tab_screen.h"

namespace mm {

/// The leaderboard tab; so far only its header.
class LeaderboardManager : public TabScreen {
 public:
  LeaderboardManager() : TabScreen("Leaderboard", "home/tab_leaderboard") {}

  void SetData() {}
};

}  // namespace mm
