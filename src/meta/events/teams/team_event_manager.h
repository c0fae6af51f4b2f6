#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class Image;
class TeamEventMainLeaderboard;
class TeamEventPickTeam;
class TeamEventTeamLeaderboard;

// "TeamEventScene": a team event's picker, its board of rising team columns, and the members of
// one team, where a finished event pays its prize.
class TeamEventManager : public Scene {
 public:
  void SetTeamEventData(const TournamentPtr& tournament);
  Task<> TeamPicked(int teamId);
  void OpenTeamLeaderboard(int teamId);
  void CloseButtonPressed();
  void OpenBigPoster();
  void CloseBigPoster();

 private:
  void Build() override;
  Task<> CloseScene();

  Ref<TeamEventPickTeam> pickATeam;
  Ref<TeamEventMainLeaderboard> mainLeaderboard;
  Ref<TeamEventTeamLeaderboard> teamLeaderboard;
  Ref<Node> info;
  Ref<Image> bigPoster;
  TournamentPtr _teamEvent;
};

// The team of that id, when the event has one; ids index the event's team list.
const TeamObject* TeamOf(const Tournament& tournament, std::optional<int> teamId);

}  // namespace mm
