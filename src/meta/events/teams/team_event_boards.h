#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class Image;
class Text;
class TimerRemainningTime;

// The choice of a team before the player has one.
class TeamEventPickTeam : public Node {
 public:
  void OpenPickTeam(const TournamentPtr& tournament, float canvasHeight);
  void ClosePickTeam() { SetActive(false); }
  // After a choice that the backend did not take.
  void EnableButtons();

 protected:
  void Build() override;

 private:
  Ref<Image> mediumPoster;
  Ref<Node> teamButtonsObject;
};

// One team's column, which rises with its score.
class TeamEventLeaderboardColumn : public Node {
 public:
  void SetColumnData(const Tournament& tournament, int id, float maxAnimPos);
  void SetAnimationData(const Tournament& tournament);

 protected:
  void Build() override;

 private:
  Ref<Node> objectToAnimate;
  Ref<Image> columnImage, glowImage, teamImage, crown, collectableItem;
  Ref<Text> teamScore, playerScore;
  float maxPosForAnimation = 0;
  int _id = 0;
};

// Every team's column, with the poster and the countdown.
class TeamEventMainLeaderboard : public Node {
 public:
  void SetMainLeaderboardData(const TournamentPtr& tournament);
  void OpenMainLeaderboard() { SetActive(true); }
  void CloseMainLeaderboard() { SetActive(false); }

 protected:
  void Build() override;

 private:
  Ref<Image> eventArt, bottomArt, bgArt;
  Ref<Node> columnsContainer;
  std::vector<Ref<TeamEventLeaderboardColumn>> teamsColumns;
  Ref<TimerRemainningTime> timer;
};

}  // namespace mm
