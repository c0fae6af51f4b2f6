/*
 * Declares the scene node that shows one team's standing in an event. The node is opened with a
 * shared tournament record and a team id, and has a member for each beside the Ref handles to its
 * widgets. Build and AfterUpdate override the engine's hooks, while the row, list and pack helpers
 * stay private.
 */
#pragma once

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class ChangeNameAndPicturePopup;
class ClaimEventReward;
class Column;
class EventContinueButtonView;
class EventsLeaderboardPlayer;
class Image;
class ScrollView;
class Text;
class TimerRemainningTime;

// The members of one team with their places and prizes; a finished event's claim happens here.
class TeamEventTeamLeaderboard : public Node {
 public:
  void OpenTeamLeaderboard(const TournamentPtr& tournament, int teamId);
  void CloseTeamLeaderboard();
  void UpdateList();
  void CloseAllPopboxes();
  void HandleContinueButtonPressed();

 protected:
  void Build() override;
  void AfterUpdate() override;

 private:
  void BuildPackOffer(Node& column);
  void SetSpecialPackOffer();
  void PlaceList(float packHeight);
  void BuildRows();
  void HideMainObject();
  void OpenChangeNamePopup();

  Ref<Image> topbarImage, goalIcon, placeImage, _eventPackBanner, _cashImageOnPackPrice;
  Ref<Text> teamScore, _packPrice;
  Ref<Node> specialPackOffer, _closeButton, _objectsToHide;
  Ref<EventsLeaderboardPlayer> myPlayerBottom, myPlayerUpper;
  Ref<ScrollView> scrollView;
  Ref<Column> content;
  Ref<TimerRemainningTime> timer;
  Ref<ClaimEventReward> _claimEventReward;
  Ref<EventContinueButtonView> _continueButtonView;
  Ref<ChangeNameAndPicturePopup> _changeNameAndPicture;
  Sprite _goalIconSprite;
  // This shares the services' record. A merge of a server reply makes new records, so after one
  // this pointer may refer to a record that the manager has dropped.
  TournamentPtr _teamEvent;
  int _teamId = 0;
  int _myPlayerRank = 0;
};

}  // namespace mm
