/*
 * Offers extra moves for watching a rewarded ad and passes the outcome to PlatformLevelEnd. A
 * press subscribes to both ad events, hides the main object and starts the ad. The first event to
 * arrive ends both subscriptions, then either continues the level or brings the fail screen back.
 */
#include "hosting/fail/reward_ad_fail_screen.h"

#include <fmt/format.h>

#include "core/data/data_manager.h"
#include "core/data/i_ads_manager.h"
#include "home/widgets/ad_button_press.h"
#include "hosting/fail/platform_level_end.h"
#include "hosting/fail/revive_offer.h"
#include "kit/kit.h"
#include "platform/http.h"

namespace mm {
namespace {

constexpr const char* kNumberMaterial = "Display Black SDF vip dash";

}  // namespace

void RewardAdFailScreen::Build() {
  // Without a medal for this number the whole stage is left out, and the words below carry the
  // offer alone.
  if (const Sprite medal = MovesSprite(_moves); !medal.empty()) {
    auto& stage = kit::Group(*this, {.width = 300, .height = 300});
    kit::Rays(stage, kit::Gold.bottom.WithAlpha(0.6f), {.width = 440});
    kit::Pulse(kit::Picture(stage, medal));
  }
  auto& words = kit::Label(*this, "", kit::InkText(56), {.name = "AdOffer", .width = 780});
  words.DefineMaterial(kNumberMaterial, kit::GoldText());
  words.SetRichText(
      fmt::format("Get <size=107><material=\"{}\">{}</material></size> moves to continue!",
                  kNumberMaterial, _moves));

  auto& watch = kit::Button(*this, "Watch", kit::Green, {.name = "WatchAd", .width = 560});
  watch.SetIcon("icons/video");
  Make<AdButtonPress>(watch).ItemClicked.Subscribe(*this,
                                                   &RewardAdFailScreen::OnWatchAdButtonPressed);
}

void RewardAdFailScreen::OnWatchAdButtonPressed() {
  // With no connection the press changes nothing, so the offer stays up and can be pressed again.
  if (!Http().IsReachable()) return;
  IAdsManager& ads = *Get<DataManager>().AdsManager;
  // Subscribed before the ad is shown, so that an event raised straight away is not missed.
  ads.RewardAdCompleted.Subscribe(*this, &RewardAdFailScreen::AdCompleted);
  ads.RewardAdClosed.Subscribe(*this, &RewardAdFailScreen::AdClosed);
  _platformLevelEnd.HideMainObject();
  ads.ShowRewardedAd();
}

void RewardAdFailScreen::StopListening() {
  IAdsManager& ads = *Get<DataManager>().AdsManager;
  ads.RewardAdCompleted.Unsubscribe(*this);
  ads.RewardAdClosed.Unsubscribe(*this);
}

void RewardAdFailScreen::AdCompleted() {
  // Both subscriptions go first: a close that follows the completion would otherwise run AdClosed
  // and put the fail screen over the resumed level.
  StopListening();
  _platformLevelEnd.ContinueAfterAd(_moves);
}

void RewardAdFailScreen::AdClosed() {
  StopListening();
  _platformLevelEnd.ShowMainObject();
  // The second screen is chosen anew, as another ad may not be on offer by now.
  _platformLevelEnd.SetGameModeFailScreen();
}

}  // namespace mm
