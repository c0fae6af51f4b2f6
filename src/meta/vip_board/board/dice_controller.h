#pragma once

#include <array>
#include <functional>

#include "core/settings/promotion.h"
#include "engine/core/event.h"
#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "meta/vip_board/board/sfx_bridge.h"
#include "meta/vip_board/board/vip_screen_service.h"

namespace mm {

class DiceResult;

class Text;
class VipDiceButton;

struct Userdata;

// The die that the player taps: it asks the rules for a roll, plays the face's roll and hands the
// steps to the board. Without dice it offers an ad, a dice offer or the way home.
class DiceController : public Node {
 public:
  static constexpr float kLoadingLockSeconds = 0.8f;
  static constexpr int kGiftBagDiceDelayMs = 4000;
  static constexpr int kMaxShownDice = 99;

  explicit DiceController(SFXBridge& sfxBridge) : _sfxBridge(sfxBridge) {}

  void init(VipScreenService& screenService) { _vipScreenService = screenService; }
  void SetUiCanvas(Node& canvas) { _uiCanvas = canvas; }
  void SetPlayHitAction(std::function<void()> action) {
    _playPlayerHitAnimation = std::move(action);
  }

  void Roll();
  void UpdateDiceAmount(int amount, bool fromGiftBag);
  void UpdateDiceAmountAfterAd();
  int GetRollResult();
  int GetAmountOfDashSteps();
  void OnDiscoBallStep() { --CurrentSteps; }
  bool CheckForDicePromotion();
  void SetPromotionData();
  void PopReward();
  int GetMockDice() const;

  VipDiceButton& DiceButton() const { return *_diceButton; }
  bool IsLoadingLocked() const { return _isLoadingLock; }

  // Hops still to walk; the board counts them down.
  int CurrentSteps = 0;
  Event<int> Rolled;
  Event<> DiceButtonClicked;

 private:
  void Build() override;
  void OnStart() override;
  void RouteWithoutDice();
  void OnRolled();
  Task<> UpdateDiceWithDelay(bool fromGiftBag, int amount);

  std::array<Ref<DiceResult>, 6> _diceResults;
  Ref<VipDiceButton> _diceButton;
  Ref<Node> _diceAmountObject;
  Ref<Text> _diceAmount;
  Ref<SFXBridge> _sfxBridge;
  Ref<Animator> _animator;
  bool _isLoadingLock = true;
  int _lastResult = 0;
  Ref<VipScreenService> _vipScreenService;
  PromotionPtr _dicePromotion;
  Ref<Node> _uiCanvas;
  std::function<void()> _playPlayerHitAnimation;
};

}  // namespace mm
