#pragma once

#include <memory>

#include "core/settings/game.h"
#include "social/screen/friends_zone_panel_view.h"

namespace mm {

class BattleStatusPrefab;
class Image;
struct RunningBattle;
struct Userdata;

// A battle in the feed: a round waiting for the player, or a finished battle's results.
class FriendsZoneChallengePanelView : public FriendsZonePanelView {
 public:
  // Both kinds leave the challenges list as challenges.
  explicit FriendsZoneChallengePanelView(bool isNewChallenge)
      : FriendsZonePanelView(FriendsZonePanelType::Challenge), _isNewChallenge(isNewChallenge) {}

  void SetPanelData(const SocialUser& opponent, std::shared_ptr<RunningBattle> battle,
                    FriendsZoneChallengeState state, const Game& game);
  void OnPlayChallengeClicked();
  void OnEraseClicked() override;
  void EraseActionSubmitted() override;
  void OnFriendRemovedChallenge();
  void SetChallengeData(std::shared_ptr<RunningBattle> battle) { _runningBattle = battle; }
  void SetMyProfileData(const Userdata& player);

  const std::shared_ptr<RunningBattle>& RunningBattleData() const { return _runningBattle; }
  // A round or its results are on screen; the card leaves by itself once they are done.
  bool IsShowingRound() const { return static_cast<bool>(_battleStatusInstance); }
  FriendsZoneChallengeState ChallengeState() const { return _currentChallengeState; }
  bool IsNewChallenge() const { return _isNewChallenge; }

  Event<bool> InteractionToggle;

 private:
  void BuildBody(Node& body) override;
  void ShowResults();
  void PlayRound();
  Task<> PlayRoundTask();
  void OnGameSceneLoaded();
  void OnRoundStartFinished();
  void OnResultsFinished();
  void ReleaseRound();

  bool _isNewChallenge;
  Ref<BadgeWithFlag> _myBadge;
  Ref<Image> _background, _gameNameImage, _gameIconImage;
  Ref<kit::PushButton> _playButton;
  Ref<Text> _stateBanner;
  Ref<Node> _eraseContainer;
  int _roundNumber = 0;
  Ref<BattleStatusPrefab> _battleStatusInstance;
  FriendsZoneChallengeState _currentChallengeState = FriendsZoneChallengeState::MyTurn;
  std::shared_ptr<RunningBattle> _runningBattle;
  Task<> _round;
};

}  // namespace mm
