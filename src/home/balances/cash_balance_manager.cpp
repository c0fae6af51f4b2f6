#include "home/balances/cash_balance_manager.h"

#include "home/audio/haptics_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/balances/comma_splitter.h"
#include "home/effects/rewards_multiplier_effect_view.h"
#include "hosting/flow/wexa_main.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr int kMillion = 1'000'000;
constexpr float kBurstRadius = 7;
constexpr const char* kCash = "icons/cash";

}  // namespace

std::string CashBalanceManager::BalanceText(int cash) {
  return cash < kMillion ? std::to_string(cash) : std::to_string(cash / kMillion) + "M+";
}

int CashBalanceManager::GetSingleCashAnimationsAmountBy(int cashAmount) {
  if (cashAmount <= 50) return 7;
  return cashAmount <= 500 ? 15 : 25;
}

void CashBalanceManager::Build() {
  SetSize({340, 76});
  _button = Add<kit::Pressable>();
  _button->SetName("CashButton");
  _button->Stretch();
  _button->SetTouchMargin(20);
  _button->OnClick([this] { OnBalanceClicked(); });
  _pill = _button->Face().Add<kit::BalancePill>(kCash);
  _pill->Stretch();
  _pill->Amount().Stretch({.left = 84, .right = 72});
  auto& plus = kit::Slab(_button->Face(), kit::Green,
                         {.anchor = Anchor::Right, .at = {-26, -2}, .width = 78, .height = 84});
  kit::Picture(plus, "icons/plus", {.at = {0, 4}, .width = 50});
  _rewardTarget = kit::Group(*this, {.anchor = Anchor::Left, .at = {20, 0}});
}

void CashBalanceManager::OnCreate() {
  Get<WexaMain>().cashBalanceManagers.push_back(this);
  UpdateBalance();
}

void CashBalanceManager::OnDestroy() {
  if (const auto root = Find<WexaMain>()) std::erase(root->cashBalanceManagers, this);
}

void CashBalanceManager::OnBalanceClicked() {
  if (!Scenes().IsLoaded("ShopPopupScene")) Get<WexaMain>().LoadScene("ShopPopupScene");
}

void CashBalanceManager::UpdateCashBalanceTask(int amountToAdd) {
  // The stored balance holds the whole reward already, remainder and all. The panel shows it less
  // what is still flying in, so a redraw from elsewhere during a flight neither jumps ahead of the
  // coins nor falls back when the next one lands.
  if (amountToAdd != 0) {
    const int landed = amountToAdd + std::exchange(_remainderOfCashAnimation, 0);
    _cashInFlight = std::max(0, _cashInFlight - landed);
  }
  const int notYetLanded = _cashInFlight + _cashHeldBack;
  _currentAmountOfCash = std::max(0, Get<WexaMain>().CashAmount() - notYetLanded);
  CommaSplitter::SetData(_pill->Amount(), BalanceText(_currentAmountOfCash));
}

void CashBalanceManager::HoldBack(int cashAmount) {
  _cashHeldBack = cashAmount;
  UpdateBalance();
}

Task<> CashBalanceManager::PlayCollectAnimation(int cashAmount, Ref<Node> origin) {
  const int coins = GetSingleCashAnimationsAmountBy(cashAmount);
  _hitSoundPlayed = false;
  _remainderOfCashAnimation = cashAmount % coins;
  _amountOfCashToUpdatePerAnimationElement = cashAmount / coins;
  // Someone may have redrawn the panel since the cash was credited: show the balance before it.
  _cashInFlight += cashAmount;
  ++_flights;
  UpdateBalance();

  auto& burst = (origin ? *origin : *this).Add<AnimationRewardsMultiplierEffectView>();
  if (!origin) burst.SetGlobalPosition({0, 0});
  const bool isShort = cashAmount < COLLECT_ANIMATION_AMOUNT_THRESHOLD;
  const Callback<> onHit(this, [this, isShort] {
    isShort ? PlayShortRewardHitAnimation() : PlayLongRewardHitAnimation();
  });
  co_await burst.ShowEffect(kBurstRadius, _rewardTarget, cashAmount, coins, {kCash}, onHit, true);
  // Whatever a cut-short flight left in the air lands with the last one.
  if (--_flights == 0) _cashInFlight = 0;
  Get<WexaMain>().UpdateCashBalances();
}

void CashBalanceManager::PlayShortRewardHitAnimation() {
  _pill->Bump();
  Get<HapticsManager>().TriggerHapticFeedback(HAPTIC_TYPE::MEDIUM);
  UpdateCashBalanceTask(_amountOfCashToUpdatePerAnimationElement);
}

void CashBalanceManager::PlayLongRewardHitAnimation() {
  if (!std::exchange(_hitSoundPlayed, true)) Get<SFXManager>().PlayEffect("rewards/cash_hit");
  PlayShortRewardHitAnimation();
}

}  // namespace mm
