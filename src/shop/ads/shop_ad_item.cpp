/*
 * Presents one shop ad offer as cash or a gift and carries it from the tap to the claim animation.
 * SetData has to run before a click or an availability check, since both read _adService. A click
 * registers the offer with the ads manager, subscribes to its two outcome events and shows the ad.
 * Either outcome passes through InvokeAdDone, which unsubscribes; a completed ad outside the shop
 * popup then goes on to the animation.
 */
#include "shop/ads/shop_ad_item.h"

#include <fmt/format.h>
#include <cmath>

#include "cards/rewards/claim_flows.h"
#include "core/data/data_manager.h"
#include "core/data/i_ads_manager.h"
#include "engine/scene/scene_manager.h"
#include "home/main_scene/bottom_bar_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/screen/home_manager.h"
#include "home/timers/timer_remainning_time.h"
#include "home/widgets/ad_button_press.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"
#include "platform/clock.h"
#include "platform/strings.h"
#include "shop/ads/ad_services.h"
#include "shop/ads/gift_scene_for_shop_ad.h"
#include "shop/popups/shop_popup_scene.h"

namespace mm {
namespace {

constexpr char kGiftScene[] = "GiftSceneAd";

Sprite GiftImage(int giftId) { return fmt::format("Gifts/gift_{}", giftId); }

}  // namespace

void ShopAdItem::Build() {
  SetSize(kSize);
  kit::Panel(*this, kit::Surface::White, {.width = kSize.x, .height = kSize.y});
  auto& well = kit::Panel(*this, kit::Surface::Lavender,
                          {.anchor = Anchor::Top,
                           .at = {0, -18},
                           .width = kSize.x - 36,
                           .height = 250,
                           .pivot = Anchor::Top});
  kit::Rays(well, kit::Gold.top.WithAlpha(0.45f), {.width = 420});
  // Both pictures occupy the same well, and SetData activates one of them.
  cashImage = kit::Picture(well, "shop/cash_0", {.at = {0, 26}, .width = 200, .height = 170});
  giftImage = kit::Picture(well, GiftImage(1), {.width = 200, .height = 200, .active = false});
  kit::Bob(*cashImage, 8);
  kit::Bob(*giftImage, 8);
  _value = kit::Label(well, "", kit::TitleText(60), {.anchor = Anchor::Bottom, .at = {0, 34}});
  _title = kit::Label(*this, "", kit::InkText(44), {.at = {0, -60}, .width = kSize.x - 40});
  kit::TagPill(*this, "FREE", {.anchor = Anchor::TopLeft, .at = {70, -12}, .width = 130});
  _button = kit::Button(*this, "Watch", kit::Green,
                        {.name = "WatchShopAd",
                         .anchor = Anchor::Bottom,
                         .at = {0, 26},
                         .width = 360,
                         .height = 130});
  _button->SetIcon("icons/video");
  _button->SetClickSound({});
  _timerObject = kit::Group(
      *this,
      {.anchor = Anchor::Bottom, .at = {0, 66}, .width = 360, .height = 90, .active = false});
  kit::Label(*_timerObject, "Next free in", kit::InkText(30), {.at = {0, 34}});
  _timer = Placed(_timerObject->Add<TimerRemainningTime>(), {.at = {0, -10}, .width = 240});
}

void ShopAdItem::OnCreate() { _adButtonPress = Make<AdButtonPress>(*_button); }

// Clicks reach OnClick through AdButtonPress instead of straight from the button.
void ShopAdItem::OnStart() { _adButtonPress->ItemClicked.Subscribe(*this, &ShopAdItem::OnClick); }

bool ShopAdItem::SetData(std::shared_ptr<RewardedAdService> adService,
                         std::function<void()> bottomBarCheck) {
  _adService = std::move(adService);
  _checkForBottomBarAnimation = std::move(bottomBarCheck);
  _isCash = _adService->ConfigType != static_cast<int>(REWARD_TYPE::GIFT_BOX);
  // For a gift, ConfigAmount is the gift id, so 3 looks for "Gifts/gift_3". Without that picture
  // the method returns before any widget changes.
  if (!_isCash && !Pictures().Exists(GiftImage(_adService->ConfigAmount))) return false;
  _title->SetText(_isCash ? "Free Cash" : "Free Gift");
  giftImage->SetActive(!_isCash);
  cashImage->SetActive(_isCash);
  _value->SetActive(_isCash);
  if (_isCash) {
    _value->SetText(WithThousands(_adService->ConfigAmount));
  } else {
    giftImage->SetSprite(GiftImage(_adService->ConfigAmount));
  }
  CheckAvailability();
  return true;
}

void ShopAdItem::CheckAvailability() {
  const float secondsLeft = _adService->GetSecondsUntilNextAd(Clock().Now());
  const bool coolingDown = secondsLeft > 0;
  _button->SetActive(!coolingDown);
  _timerObject->SetActive(coolingDown);
  if (!coolingDown) return;
  // Rounded up so that the countdown does not end ahead of the cooldown: 12.3 seconds left starts
  // a timer of 13.
  _timer->StartTimer(std::ceil(secondsLeft));
  _timer->OnTimerEnded.Subscribe(*this, &ShopAdItem::OnTimerEnded);
}

void ShopAdItem::OnTimerEnded() {
  // Unsubscribing has to come first, because CheckAvailability subscribes again if some cooldown
  // is left; done afterwards, it would remove that new subscription.
  _timer->OnTimerEnded.Unsubscribe(*this);
  if (_checkForBottomBarAnimation) _checkForBottomBarAnimation();
  CheckAvailability();
}

void ShopAdItem::OnClick() {
  IAdsManager& ads = *Get<DataManager>().AdsManager;
  // Called for its side effect, with the answer ignored: it records the subtype, gift id and
  // reward type from which the manager pays.
  ads.GetRewardedAdResponseForShopItem(static_cast<REWARD_TYPE>(_adService->ConfigType));
  // Subscribed before the ad is shown, so that no outcome is missed, including the close raised
  // when no ad can be shown.
  ads.RewardAdCompleted.Subscribe(*this, &ShopAdItem::AdCompleted);
  ads.RewardAdClosed.Subscribe(*this, &ShopAdItem::InvokeAdDone);
  ads.ShowRewardedAd();
}

void ShopAdItem::AdCompleted() {
  // Set before InvokeAdDone, which reports it to the shop popup and then clears it.
  _completedAd = true;
  // Read before InvokeAdDone, whose AdFinished call and AdDone handlers may change which scenes
  // are loaded.
  const bool inShopPopup = Scenes().IsLoaded("ShopPopupScene");
  InvokeAdDone();
  if (_checkForBottomBarAnimation) _checkForBottomBarAnimation();
  if (inShopPopup) return;
  // Leaves for the home before the claim, since the cash animation is given the home's balance.
  Find<MainSceneManager>()->bottomBarManager->OnHomeButtonPressed();
  if (_isCash) {
    ClaimCash();
  } else {
    ClaimGift();
  }
}

// Serves both outcomes: after RewardAdClosed alone _completedAd is false, after a completed ad it
// is true.
void ShopAdItem::InvokeAdDone() {
  if (const auto popup = Find<ShopPopupScene>()) popup->AdFinished(_completedAd);
  AdDone.Raise();
  _completedAd = false;
  IAdsManager& ads = *Get<DataManager>().AdsManager;
  // The events belong to the shared manager. A subscription left behind would make this item react
  // to an ad started elsewhere, or handle the close of an ad it has already finished.
  ads.RewardAdCompleted.Unsubscribe(*this);
  ads.RewardAdClosed.Unsubscribe(*this);
}

// The cash was credited when the ad completed.
void ShopAdItem::ClaimCash() {
  Make<ClaimCashFlow>(_adService->ConfigAmount, Find<HomeManager>()->cashBalanceManager)
      .StartAnimation();
}

// The shop is laid out again after every ad, so the scene's opening belongs to the main scene.
void ShopAdItem::ClaimGift() {
  const auto scene = Find<MainSceneManager>();
  // The callback captures the service's shared pointer and not this item, so the service stays
  // alive even if the item is destroyed before the scene opens.
  scene->popupsManager->ShowInnerPopup(kGiftScene,
                                       {scene.Get(), [scene, service = _adService] {
                                          if (const auto gift = scene->Find<GiftSceneForShopAd>())
                                            gift->SetData(*service);
                                        }});
}

}  // namespace mm
