/*
 * Turns a tap into a roll: it asks the board service for a face, plays the matching die and, once
 * that die reports back, raises Rolled with the number of steps. A tap without dice goes to an ad,
 * an offer or the exit instead. CurrentSteps is shared with the board, which counts it down, and a
 * dash overwrites it. The badge with the dice count follows the data manager's updates.
 */
#include "meta/vip_board/board/dice_controller.h"

#include "core/data/data_manager.h"
#include "core/data/i_ads_manager.h"
#include "core/data/i_board_service.h"
#include "home/screen/home_manager.h"
#include "kit/kit.h"
#include "meta/events/promotions/promotion_manager.h"
#include "meta/vip_board/board/dice_result.h"
#include "meta/vip_board/board/gift_bag_reward.h"
#include "meta/vip_board/board/sfx_bridge.h"
#include "meta/vip_board/board/vip_dice_button.h"
#include "meta/vip_board/board/vip_screen_service.h"
#include "meta/vip_board/popups/popups_service.h"
#include "platform/preferences.h"
#include "shop/promotions/promotion_scene_popup.h"

namespace mm {
namespace {

constexpr int kSmallFont = 40;
constexpr int kLargeFont = 50;
constexpr char kPromotionScene[] = "PromotionScene";

}  // namespace

void DiceController::Build() {
  // Faces count from 1 and the array from 0, so face 6 is kept at index 5.
  for (int face = 1; face <= std::ssize(_diceResults); ++face) {
    _diceResults[face - 1] = Placed(Add<DiceResult>(face), {.at = {0, 520}});
  }
  _diceButton = Placed(Add<VipDiceButton>(*this), {.name = "RollButton"});
  _diceAmountObject = kit::Group(_diceButton->Face(), {.name = "DiceCount", .at = {150, 70}});
  kit::Disc(*_diceAmountObject, kit::Red, {.width = 96});
  _diceAmount = kit::Label(*_diceAmountObject, "", kit::TitleText(kLargeFont), {.width = 80});
  _animator = Make<Animator>();
  _animator->Define("idle",
                    Clip(1.6f).Scale(_diceButton->Face(), kit::PulseKeys(0, 1.6f, 0.04f)).Loop());
  _animator->Define("hit", Clip(0.3f)
                               .ScaleXY(_diceButton->Face(),
                                        {{0, {1, 1}}, {0.1f, {1.12f, 0.88f}}, {0.3f, {1, 1}}})
                               .Then("idle"));
}

void DiceController::OnStart() {
  DataManager& hub = Get<DataManager>();
  // The first count is set by hand; the subscription below covers later changes.
  UpdateDiceAmount(hub.UserData().currentDiceAmount, false);
  hub.OnDiceAmountUpdate.Subscribe(*this, &DiceController::UpdateDiceAmount);
  _animator->Play("idle");
  // Taps in the first 0.8 seconds are dropped by Roll, not queued.
  After(kLoadingLockSeconds, [this] { _isLoadingLock = false; });
}

void DiceController::Roll() {
  if (_isLoadingLock) return;
  if (Get<DataManager>().UserData().currentDiceAmount < 1) return RouteWithoutDice();
  _animator->SetTrigger("hit");
  // Raised before the service answers, so listeners hear of the tap even when the roll is then
  // refused.
  DiceButtonClicked.Raise();
  const int face = GetRollResult();
  // A refused roll gives the screen back at once.
  if (face < 1) {
    if (_vipScreenService) _vipScreenService->ReleaseScreen(0);
    return;
  }
  _lastResult = face - 1;
  CurrentSteps = face;
  DiceResult& die = *_diceResults[_lastResult];
  // A subscription may remain from a roll that has not finished. Clearing all six dice first means
  // that one finished die leads to one OnRolled.
  for (const Ref<DiceResult>& other : _diceResults)
    other->DiceRolled.Unsubscribe(*this);
  die.DiceRolled.Subscribe(*this, [this] { OnRolled(); });
  // AnimateRoll starts the animation and also returns which of its variants was picked, so the
  // sound fits the movement.
  _sfxBridge->PlayCubeSfx(die.AnimateRoll());
}

// An ad first, then a dice offer, then the way home.
void DiceController::RouteWithoutDice() {
  DataManager& hub = Get<DataManager>();
  PopupsService& popups = *Find<PopupsService>();
  const RewardedAdResponse ad =
      hub.AdsManager->GetRewardedAdResponse(REWARDED_AD_SUBTYPE::VIP_DICE, 0, 0);
  if (ad.IsAdReadyAndAvailablePerSegment(*this)) {
    popups.Show({this, [this] { UpdateDiceAmountAfterAd(); }}, PopupToShow::NoMoreDiceAd);
  } else if (CheckForDicePromotion() && Scenes().Exists(kPromotionScene)) {
    Scenes().Load(kPromotionScene, {this, [this] { SetPromotionData(); }});
  } else {
    // The callback holds its own reference to the screen and tests it at the time of the call, so
    // it does not reach through this controller.
    Ref<VipScreenService> screen = _vipScreenService;
    popups.Show({this,
                 [screen] {
                   if (screen) screen->ExitVipWithoutUpdating();
                 }},
                PopupToShow::NoMoreDice);
  }
}

void DiceController::OnRolled() {
  for (const Ref<DiceResult>& die : _diceResults)
    die->DiceRolled.Unsubscribe(*this);
  // Rolled goes out before the reward is looked up. A face of 1 also opens the reward pop-up, for
  // the spot that the user data names at that moment.
  Rolled.Raise(CurrentSteps);
  if (CurrentSteps == 1) PopReward();
}

int DiceController::GetRollResult() { return Get<DataManager>().boardService->RollDice(); }

int DiceController::GetAmountOfDashSteps() {
  CurrentSteps = Get<DataManager>().boardService->UseDash();
  return CurrentSteps;
}

bool DiceController::CheckForDicePromotion() {
  // Kept in a field because the promotion scene loads first and SetPromotionData needs the offer
  // afterwards.
  _dicePromotion = Get<PromotionManager>().GetPromotionWithDice();
  return _dicePromotion != nullptr;
}

// The offer's popup opens empty; it is filled with the dice offer found at the tap, and buying
// from it leaves the board.
void DiceController::SetPromotionData() {
  Find<HomeManager>()->UpdateHomeInteractors();
  const Ref<Scene> scene = Scenes().Loaded(kPromotionScene);
  auto* popup = dynamic_cast<PromotionScenePopup*>(scene.Get());
  // The cast gives null when the loaded scene is not a promotion popup; then nothing is filled in.
  if (!popup || !_dicePromotion) return;
  Ref<VipScreenService> screen = _vipScreenService;
  popup->SetPromotionPopupData(_dicePromotion->promotionId, [screen] {
    if (screen) screen->ExitVipWithoutUpdating();
  });
}

void DiceController::PopReward() {
  DataManager& hub = Get<DataManager>();
  const auto reward = hub.boardService->GetRewardBySpotOrder(hub.UserData().currentBoardSpot);
  if (!_uiCanvas) return;
  auto& popup = _uiCanvas->Add<GiftBagReward>();
  // Only a VIP card is passed on with its details and the hit animation. Another reward, or none,
  // opens the pop-up without content.
  if (reward && reward->Type == REWARD_TYPE::VIP_CARD) {
    popup.SetRewardData(*_sfxBridge, reward, _playPlayerHitAnimation);
  } else {
    popup.SetRewardData(*_sfxBridge, std::nullopt);
  }
}

void DiceController::UpdateDiceAmount(int amount, bool fromGiftBag) {
  // An empty count hides the badge at once, without the delay used for showing a number.
  if (amount < 1) {
    _diceAmountObject->SetActive(false);
    return;
  }
  UpdateDiceWithDelay(fromGiftBag, amount);
}

void DiceController::UpdateDiceAmountAfterAd() {
  UpdateDiceAmount(Get<DataManager>().UserData().currentDiceAmount, false);
}

Task<> DiceController::UpdateDiceWithDelay(bool fromGiftBag, int amount) {
  // After a gift bag the count waits 4000 ms, longer than the 3700 ms that GiftBagReward stays at
  // most.
  co_await WaitMs(fromGiftBag ? kGiftBagDiceDelayMs : 0);
  // 99 is still written out in the large font; 100 becomes "99+" in the smaller one, to fit the 80
  // wide label.
  const bool isMany = amount > kMaxShownDice;
  _diceAmount->SetText(isMany ? "99+" : std::to_string(amount));
  _diceAmount->SetFontSize(isMany ? kSmallFont : kLargeFont);
  _diceAmountObject->SetActive(true);
}

int DiceController::GetMockDice() const { return Prefs().GetInt("Mock_dice_roll", 0); }

}  // namespace mm
