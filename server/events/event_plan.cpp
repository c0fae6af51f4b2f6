/*
 * Builds the addresses of an event's pictures from the prefix in `pictures`, the name of the part
 * and, for team events, the team's number. Each kind of picture has a fixed name, so the
 * schedule's data gives only the prefix.
 */
#include "server/events/event_plan.h"

#include <fmt/format.h>
#include "server/content_server.h"

namespace mm::server {

TournamentAsset EventPlan::Pictures() const {
  // With the prefix "spring", the part "button_0" becomes
  // /quarbles/assets/events/spring_button_0.png before ContentUrl completes it.
  const auto url = [this](std::string_view part) {
    return ContentUrl(fmt::format("/quarbles/assets/events/{}_{}.png", pictures, part));
  };
  TournamentAsset addresses{.HomeIcon = url("home_icon"),
                            .GoalIcon = url("goal_icon"),
                            .BigPoster = url("big_poster"),
                            .PackBanner = url("pack_banner"),
                            .SmallPoster = url("small_poster"),
                            .IntroPoster = url("intro_poster")};
  // For other types TeamAssets stays unset.
  if (type != TOURNAMENT_TYPE::TEAMS) return addresses;

  // Teams count from 0, as team_id does in LiveEvents, so the element at an index is that team's
  // picture. A teamCount of 0 gives empty lists.
  const auto forEachTeam = [&](std::string_view part) {
    std::vector<std::string> urls;
    for (int team = 0; team < teamCount; ++team) {
      urls.push_back(url(fmt::format("{}_{}", part, team)));
    }
    return urls;
  };
  addresses.TeamAssets = TeamAssets{.pickTeamPoster = url("pick_team_poster"),
                                    .buttons = forEachTeam("button"),
                                    .banners = forEachTeam("banner"),
                                    .logos = forEachTeam("logo"),
                                    .bars = forEachTeam("bar"),
                                    .glows = forEachTeam("glow"),
                                    .eventNameLogo = url("name_logo"),
                                    .background = url("background"),
                                    .foreground = url("foreground")};
  return addresses;
}

}  // namespace mm::server
