/*
 * Registers the scenes that the home can open, each as a class, a name and a sort order. Other
 * code refers to a scene by its name, as GiftScene does when it hides "GiftScene", so a name
 * changed here must change there too. Ordinary popups use kit::Order::Popup, those that open over
 * them lie 600 higher, and two promotion scenes 10 above that.
 */
#include "home/home_scenes.h"

#include "account/connect/facebook_connect_manager.h"
#include "account/settings/settings_popup.h"
#include "engine/scene/scene_list.h"
#include "home/gift/gift_scene.h"
#include "home/main_scene/main_scene_manager.h"
#include "home/popups/major_updates.h"
#include "home/popups/not_enough_stars_manager.h"
#include "home/popups/offline_popup.h"
#include "home/popups/rate_us.h"
#include "home/popups/unsaved_game_popup.h"
#include "home/stylebook/stylebook.h"
#include "kit/options/options_panel.h"
#include "kit/sort_orders.h"
#include "meta/daily_challenge/popup/daily_challenge_popup_manager.h"
#include "meta/vip_board/board/board_scene.h"
#include "meta/vip_board/home/vip_league_entrance_popup.h"
#include "meta/vip_board/home/vip_week_ended.h"
#include "shop/ads/gift_scene_for_shop_ad.h"
#include "shop/offers/first_time_offer_popup.h"
#include "shop/offers/refill_popup.h"
#include "shop/popups/shop_popup_scene.h"
#include "shop/promotions/piggy_promotion.h"
#include "shop/promotions/promotion_scene_popup.h"

namespace mm {

void AddHomeScenes(SceneList& scenes) {
  // These open over other popups, whose own parts may be lifted.
  constexpr int kInnerPopup = kit::Order::Popup + 600;

  scenes.Add<MainSceneManager>("MainScene", kit::Order::Home);
  scenes.Add<GiftScene>("GiftScene", kit::Order::Popup);
  scenes.Add<EventGiftScene>("EventGiftScene", kit::Order::Popup);
  scenes.Add<MajorUpdates>("MajorUpdatesScene", kit::Order::Popup);
  scenes.Add<RateUs>("RateUsScene", kit::Order::Popup);
  scenes.Add<NotEnoughStarsManager>("NotEnoughStarsPopup", kInnerPopup);
  // The name comes from the class, so this entry and code that uses the constant stay in step.
  scenes.Add<UnsavedGamePopup>(UnsavedGamePopup::kSceneName, kit::Order::Popup);
  scenes.Add<OfflinePopup>("GenericOfflinePopupScene", kInnerPopup);
  scenes.Add<WexaStylebookManager>("WexaStyleBook", kInnerPopup);
  scenes.Add<StylebookComponentsPage>("WexaCrossComponents", kInnerPopup);
  scenes.Add<StylebookFontsPage>("WexaFonts", kInnerPopup);

  // Other features' popups that the home opens.
  scenes.Add<platform::SettingsManager>(platform::SettingsManager::kSceneName, kit::Order::Popup);
  scenes.Add<ShopPopupScene>("ShopPopupScene", kInnerPopup);
  scenes.Add<FacebookConnectManager>(FacebookConnectManager::kSceneName, kInnerPopup);
  scenes.Add<RefillPopupManager>("RefillPopupScene", kit::Order::Popup);
  scenes.Add<FirstTimeOfferPopupManager>("FirstTimeOfferPopup", kit::Order::Popup);
  // Popup + 610, which puts a promotion above ShopPopupScene at Popup + 600 when both are open.
  scenes.Add<PromotionScenePopup>("PromotionScene", kInnerPopup + 10);
  scenes.Add<PiggyPromotion>("PiggyPromotionScene", kInnerPopup + 10);
  // Popup + 600, unlike the two gift scenes above at plain Popup, so this one lies over an
  // ordinary popup.
  scenes.Add<GiftSceneForShopAd>("GiftSceneAd", kInnerPopup);
  scenes.Add<VIPLeagueEntrancePopup>("VIPLeagueEntrancePopup", kit::Order::Popup);
  scenes.Add<VipWeekEnded>("VipWeekEnded", kit::Order::Popup);
  // The board takes the Game order, not a popup's.
  scenes.Add<BoardScene>("Board", kit::Order::Game);
  scenes.Add<DailyChallengePopupManager>(DailyChallengePopupManager::kSceneName, kit::Order::Popup);

  // The testers' options panel, which only the debug corner of --debug opens.
  scenes.Add<OptionsPanel>(OptionsPanel::kSceneName, kit::Order::Splash);
}

}  // namespace mm
