#pragma once

#include <vector>

#include "home/interactors/home_interactors_popups_manager.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class ClaimEventReward;
class CountDownTimer;
class CountDownTimerView;
class Image;
class Text;
namespace kit {
class ProgressBar;
}

// One step's slot of a milestone event: its prize, and its target or a check mark.
class MilestoneReward : public Node {
 public:
  static constexpr Vec2 smallProgressSize{180, 73};

  void SetRewardData(const Reward& reward, int maxProgress, int tournamentId);

 protected:
  void Build() override;

 private:
  Ref<Image> _rewardImage, _check;
  Ref<Node> _progress;
  Ref<Text> _progressText;
};

// "MilestoneEvent": a short ladder of prizes, each paid when the event's progress reaches its
// step's target.
class MilestoneEventManager : public HomeInteractorPopupComponent {
 public:
  static constexpr int kSteps = 3;

  void SetEventData(const TournamentPtr& tournament);
  Task<> CloseScene();

 protected:
  void Build() override;

 private:
  void ShowClaim();
  void HideMainScreen();
  void OnPopupClosed();

  TournamentPtr _maniaTournament;
  Ref<CountDownTimer> _countDownTimer;
  Ref<Image> _mainImage, _goalIcon;
  Ref<Text> _description;
  std::vector<Ref<kit::ProgressBar>> _sliders;
  std::vector<Ref<MilestoneReward>> _milestoneRewards;
  Ref<CountDownTimerView> _countDownTimerView;
  Ref<ClaimEventReward> _claimEventReward;
  Ref<Node> _closeButton, _continueButton, _objectsToHide;
};

// Whether a Mania ladder's current step is complete on a running event.
bool IsManiaClaimDue(const Tournament* tournament);

}  // namespace mm
