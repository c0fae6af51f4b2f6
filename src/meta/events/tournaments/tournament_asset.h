#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/json.h"

namespace mm {

// Each list has one address for each team, in the order of the team ids.
struct TeamAssets {
  std::string pickTeamPoster;
  std::vector<std::string> buttons;
  std::vector<std::string> banners;
  std::vector<std::string> logos;
  std::vector<std::string> bars;
  std::vector<std::string> glows;
  std::string eventNameLogo;
  std::string background;
  std::string foreground;

  void Fields(JsonFields& f) {
    f("pick_team_poster", pickTeamPoster);
    f("buttons", buttons);
    f("banners", banners);
    f("logos", logos);
    f("bars", bars);
    f("glows", glows);
    f("event_name_logo", eventNameLogo);
    f("background", background);
    f("foreground", foreground);
  }
};

// The addresses of an event's pictures on the content server.
struct TournamentAsset {
  std::string HomeIcon;
  std::string GoalIcon;
  std::string BigPoster;
  std::string PackBanner;
  std::string SmallPoster;
  std::string IntroPoster;
  std::optional<mm::TeamAssets> TeamAssets;

  void Fields(JsonFields& f) {
    f("home_icon", HomeIcon);
    f("goal_icon", GoalIcon);
    f("big_poster", BigPoster);
    f("pack_banner", PackBanner);
    f("small_poster", SmallPoster);
    f("intro_poster", IntroPoster);
    f("team_assets", TeamAssets);
  }
};

}  // namespace mm
