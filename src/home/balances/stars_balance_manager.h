#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace mm {

namespace kit {
class BalancePill;
class Pressable;
}  // namespace kit

// A stars panel of 230 x 76. Any screen may add one.
class StarsBalanceManager : public Node {
 public:
  static constexpr float RADIUS = 7;
  static constexpr int MAX_REWARDS_INSTANCES = 7;
  static constexpr int MAX_STAR_TO_TASK = 10;

  static std::string BalanceText(int stars);

  // With `force` it shows `amount` in full; otherwise the stored balance.
  void UpdateBalance(bool force = false, int amount = 0);
  // Flies in stars that are already credited.
  void AnimateStarRewardCollect(int amount);
  // Flies stars that are about to be spent to a task; `taskButtonImpact` runs for each.
  Task<> PlayStarToTaskAnimation(Ref<Node> target, Callback<> taskButtonImpact, int amount);
  void OnBalanceClicked();
  kit::Pressable& BalanceButton() const { return *_button; }

 private:
  void Build() override;
  void OnCreate() override { UpdateBalance(); }
  void OnRewardHitsPanel();

  Ref<kit::Pressable> _button;
  Ref<kit::BalancePill> _pill;
  Ref<Node> _landingPoint;
};

}  // namespace mm
