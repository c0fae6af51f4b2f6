#pragma once

#include <optional>

#include "core/settings/reward.h"
#include "engine/core/event.h"
#include "engine/draw/picture_library.h"
#include "home/interactors/home_interactors_popups_manager.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class Gift;
class Image;
class Text;

// Shows a prize that the player has won and, at the press of "Claim", plays its way into the
// home's balances. The event's logic has credited it already, except a Mania step, which the
// panel claims as soon as it shows it.
class ClaimEventReward : public HomeInteractorPopupComponent {
 public:
  static constexpr float kSmallAmountSize = 63;
  static constexpr float kAmountSize = 83;
  static constexpr int kSmallCash = 50;
  static constexpr int kMediumCash = 500;

  // False, with nothing shown, when the event pays nothing for that place or step.
  bool SetData(const TournamentPtr& tournament, int myPlayerRank);
  // Whether an ended event's prize is being paid now: its final rank has come, and the home
  // credits it as its board opens.
  static bool IsPaying(const Tournament& tournament);
  void SetData(const Reward& reward);
  Task<> OnClaimClicked();
  void SetAmountSize(bool small);
  // Retitles the prize for a host that is not an event, with a line under the title.
  void SetTitle(std::string title, std::string subtitle);
  void InvokeRewardStarted() { RewardAnimationStarted.Raise(); }
  void InvokeRewardFinished() { RewardAnimationFinished.Raise(); }
  void ClosePopup();

  // The picture of the cash prize of that amount.
  static Sprite CashSprite(int amount);

  Event<> RewardAnimationStarted;
  Event<> RewardAnimationFinished;

 protected:
  void Build() override;

 private:
  void ShowPanel(const Reward& reward);
  void ShowReward(const Reward& reward);
  void SetPicture(Sprite sprite);
  void HideMainPanel(float seconds);
  Task<> ClosePopupWithDelay(float seconds);
  void OnGiftClaimed();
  bool IsMania() const { return _currentTournament && _currentTournament->IsMania(); }

  TournamentPtr _currentTournament;
  Reward _reward;
  Ref<Node> _mainPanel, _ps;
  Ref<Image> _rewardImage, _rewardImageGlow;
  Ref<Text> _title, _subtitle, _amount;
  Ref<Gift> _gift;
};

}  // namespace mm
