#pragma once

#include "home/interactors/home_interactors_popups_manager.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class ClaimEventReward;
class Column;
class Row;
class EventContinueButtonView;
class Image;
class ScrollView;
class Text;
class TimerRemainningTime;
namespace kit {
class ProgressBar;
}

// One step of the Reward Mania ladder: its prize, its number, and a check mark once passed.
class ManiaReward : public Node {
 public:
  static constexpr float kHeight = 230;

  void SetRewardData(const Reward& reward, int tournamentId);
  void SetCurrentData(int tournamentId, int rewardId);
  void SetName(const std::string& name);

 protected:
  void Build() override;

 private:
  void PlaceLine();

  Ref<Image> rewardImage, bg, checkMark;
  Ref<Text> rewardName, time, index;
  // The clock and the time of a timed prize, shown in place of a name.
  Ref<Row> nameHbox;
  Ref<kit::ProgressBar> progressBar;
  int current = 0;
};

// "RewardsManiaPopupScene": the long ladder of a Reward Mania, scrolled to the current step, which
// pays step after step while the progress covers them.
class RewardsMania : public HomeInteractorPopupComponent {
 public:
  static constexpr float HEADER_HEIGHT = 450;

  Task<> CloseScene();
  void OpenInfoScreen();

 protected:
  void Build() override;
  void OnStart() override;

 private:
  void SetData();
  void BuildLadder();
  Task<> ScrollTo(Ref<Node> item);
  void ShowClaim();
  void HideMainScreen();
  void CheckForNextReward();

  TournamentPtr _maniaTournament;
  int numOfObjects = 0;
  Ref<Column> rewardsVbox;
  Ref<ScrollView> scrollView;
  Ref<TimerRemainningTime> _timer;
  Ref<Text> timerText;
  Ref<Image> _infoScreen;
  Ref<Node> _infoScreenContainer, _closeButton, _objectsToHide, _infoButton;
  Ref<ClaimEventReward> _claimEventReward;
  Ref<EventContinueButtonView> _continueButtonView;
};

}  // namespace mm
