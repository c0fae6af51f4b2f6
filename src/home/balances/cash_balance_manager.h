#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mm {

namespace kit {
class BalancePill;
class Pressable;
}  // namespace kit

// A cash panel of 340 x 76 with the plus that opens the shop. Any screen may add one.
class CashBalanceManager : public Node {
 public:
  static constexpr int COLLECT_ANIMATION_AMOUNT_THRESHOLD = 1;

  static std::string BalanceText(int cash);
  static int GetSingleCashAnimationsAmountBy(int cashAmount);

  // Redraws from the stored balance.
  void UpdateBalance() { UpdateCashBalanceTask(0); }
  // Adds to the amount shown; 0 reloads the stored balance.
  void UpdateCashBalanceTask(int amountToAdd);
  // Flies in cash that is already credited, from `origin` or else the middle of the screen.
  Task<> PlayCollectAnimation(int cashAmount, Ref<Node> origin = {});
  // Leaves out cash that is credited already but flies in later to another panel, so that this
  // one never shows a reward that the other then counts again.
  void HoldBack(int cashAmount);
  void OnBalanceClicked();
  kit::Pressable& BalanceButton() const { return *_button; }

 private:
  void Build() override;
  void OnCreate() override;
  void OnDestroy() override;
  void PlayShortRewardHitAnimation();
  void PlayLongRewardHitAnimation();

  Ref<kit::Pressable> _button;
  Ref<kit::BalancePill> _pill;
  Ref<Node> _rewardTarget;
  bool _hitSoundPlayed = false;
  int _currentAmountOfCash = 0;
  // Credited cash whose coins have not landed yet, over the flights under way.
  int _cashInFlight = 0;
  int _cashHeldBack = 0;
  int _flights = 0;
  int _remainderOfCashAnimation = 0;
  int _amountOfCashToUpdatePerAnimationElement = 0;
};

}  // namespace mm
