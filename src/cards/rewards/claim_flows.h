#pragma once

#include <string>
#include <utility>

#include "core/settings/consts.h"
#include "engine/core/object.h"

// A claim flow shows a reward that has already been credited arriving on the home screen. Making
// one starts it: `Make<ClaimNewCardsFlow>(icon, 3, false, false)`. The animation belongs to the
// home, so it goes on when the screen that made the flow closes.
namespace mm {

class CashBalanceManager;
struct GameBooster;

class ClaimNewCardsFlow : public Object {
 public:
  ClaimNewCardsFlow(std::string icon, int amount, bool isRefill, bool isPackManagerAction)
      : _icon(std::move(icon)),
        _amount(amount),
        _isRefill(isRefill),
        _isPackManagerAction(isPackManagerAction) {}

 private:
  void OnCreate() override;

  std::string _icon;
  int _amount;
  bool _isRefill, _isPackManagerAction;
};

// The one flow that waits to be started: `co_await Make<ClaimCashFlow>(...).StartAnimation()`.
class ClaimCashFlow : public Object {
 public:
  ClaimCashFlow(int cashAmount, Ref<CashBalanceManager> target, Ref<Node> origin = {})
      : _cashAmount(cashAmount), _target(std::move(target)), _origin(std::move(origin)) {}

  // Ends when the coins have landed.
  Task<> StartAnimation();

 private:
  int _cashAmount;
  Ref<CashBalanceManager> _target;
  Ref<Node> _origin;
};

class ClaimTournamentPackFlow : public Object {
 public:
  explicit ClaimTournamentPackFlow(std::string icon) : _icon(std::move(icon)) {}

 private:
  void OnCreate() override;

  std::string _icon;
};

// The multiplier badge for CASH_MULTIPLIER; the icon, as a booster, for anything else.
class GenericClaimRewardFlow : public Object {
 public:
  GenericClaimRewardFlow(std::string icon, REWARD_TYPE rewardType, int /*amount*/ = 1)
      : _icon(std::move(icon)), _rewardType(rewardType) {}

 private:
  void OnCreate() override;

  std::string _icon;
  REWARD_TYPE _rewardType;
};

class ClaimRoruziZerizFlow : public Object {
 public:
  enum class RewardType { Cash, Booster1, Booster2, GiftBox, Cards, CashMultiplier };

  ClaimRoruziZerizFlow(std::string icon, RewardType type, int amount)
      : _icon(std::move(icon)), _type(type), _amount(amount) {}

 private:
  void OnCreate() override;

  std::string _icon;
  RewardType _type;
  int _amount;
};

class ClaimUnlockedBoosterFlow : public Object {
 public:
  explicit ClaimUnlockedBoosterFlow(const GameBooster& booster);

 private:
  void OnCreate() override;

  int _boosterId;
};

}  // namespace mm
