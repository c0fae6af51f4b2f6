#pragma once

#include "home/main_scene/tab_screen.h"

namespace mm {

// The leaderboard tab; so far it only announces itself.
class LeaderboardManager : public TabScreen {
 public:
  LeaderboardManager()
      : TabScreen("Leaderboard", "See who throws the best parties, and climb to the top.") {}

  void SetData() {}

 private:
  void BuildIllustration(Node& stage) override;
};

}  // namespace mm
