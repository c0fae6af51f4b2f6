#pragma once

#include <vector>

#include "engine/draw/picture_library.h"
#include "engine/scene/scene.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class ChangeNameAndPicturePopup;
class ClaimEventReward;
class Column;
class EventContinueButtonView;
class EventsLeaderboardPlayer;
class Image;
namespace kit {
class PushButton;
}
class ScrollView;
class Text;
class TimerRemainningTime;
class TriggerZone;

// "EventsSceneLeaderboard": a regular or VIP event's ranking, with its poster, countdown, card
// pack offer and info poster. The player's own row stays in sight at the list's edge: a copy of it
// shows while the row is in one of the two zones past the list's ends. Once the
// event is over, the claim panel pays the player's prize.
class EventsLeaderboard : public Scene {
 public:
  static constexpr float kAppearStart = 0.085f;
  static constexpr float kAppearStep = 0.175f;
  static constexpr float kAppearLast = 0.8f;

  void SetEventData(const TournamentPtr& tournament);
  void UpdateList();
  void OpenChangeNamePopup();
  Task<> CloseButtonClicked();
  void OpenEventInfoPopup(bool toOpen);
  void CloseAllPopboxes();
  void GetPack();
  void SetUpperPlayer();
  void SetDownerPlayer();
  void TurnOffFloatingPlayers();
  void HideMainObject();

 private:
  void Build() override;
  void BuildHeader(Node& column);
  void BuildPackOffer(Node& column);
  void BuildList(Node& column);
  void BuildFooter(Node& column);
  void BuildInfoPopup();
  void BuildPlayerColliders(Node& column, float listTop);
  void PlaceUpperEdge(float listTop);
  void BuildRows();
  void SetSpecialPackOffer();
  void CollapsePackOffer();
  void ShowFinished();
  void OnOwnRowLeftZone(Node& row);

  TournamentPtr currentTournament;
  std::vector<PlayerRank> playersList;
  Sprite goalIconSprite;
  float playersAppearDelayFactor = kAppearStart;
  bool loadBigPoster = true;
  int _myPlayerRank = 0;

  Ref<Node> safeArea, upperPanel, specialPackOffer, spanObject, eventInfoPopup, infoSafeArea,
      _closeButton, _objectsToHide;
  Ref<Column> playresVbox;
  Ref<ScrollView> scroller;
  Ref<Image> eventMiniPoster, eventInfoPoster, eventPackBanner, cashImageOnPackPrice;
  Ref<kit::PushButton> packButton, _infoButton;
  Ref<Text> packPrice, finishedText;
  Ref<EventsLeaderboardPlayer> myPlayerBottom, myPlayerUpper;
  // The zones above and below the visible list; only the own row is watched by them.
  Ref<TriggerZone> upperCollider, downCollider;
  Ref<TimerRemainningTime> timer;
  Ref<ClaimEventReward> _claimEventReward;
  Ref<EventContinueButtonView> _continueButtonView;
  Ref<ChangeNameAndPicturePopup> _changeNameAndPicture;
};

}  // namespace mm
